#pragma once
// Selects one of the two daily-task lists.

#include <cstdint>

enum class TypeDailyTask : int32_t { Merge = 0, Dressup = 1 };
