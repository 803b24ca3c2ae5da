#pragma once
// The kinds of gift a bubble game can hand out; only items and hearts ever are.

#include <cstdint>

enum class GiftType : int32_t { item = 0, monedas = 1, estrellas = 2, rompecabezas = 3 };
