#pragma once

#include "engine/render/renderer.h"

namespace engine {

// Draws the scene as it is now, at ScreenSize(). It needs no display; throws when it fails.
Pixels Photograph(Scene& scene);

}  // namespace engine
