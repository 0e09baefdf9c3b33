#pragma once

#include <functional>

#include "engine/canvas/controls.h"
#include "harness/game_driver.h"

// How the players go through a menu.
namespace ringfall::playtest {

// Looks at the screen for `seconds`, as a person reads it, and then presses what `choose` picks,
// unless the screen changed meanwhile or no finger can reach the choice.
void ReadAndPress(GameDriver& driver, float seconds,
                  const std::function<const engine::Control*()>& choose);

}  // namespace ringfall::playtest
