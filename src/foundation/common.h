#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/time/task.h"

// Game code is written in the engine's vocabulary.
namespace ringfall {
using namespace engine;
}  // namespace ringfall
