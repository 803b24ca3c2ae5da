#pragma once
// The screen facts moved to engine/core so every module may read them.
#include "engine/core/Screen.h"
