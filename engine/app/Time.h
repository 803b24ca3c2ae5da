#pragma once
// The frame clock moved to engine/core so every module may read it.
#include "engine/core/Time.h"
