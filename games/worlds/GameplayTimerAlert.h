#pragma once
// The ready badge lives with the rest of the bubble game; this path is kept
// for the dress-up scene, which still includes it from here.

#include "games/bubbles/GameplayTimerAlert.h"
