#pragma once

#include "engine/canvas/controls.h"

// How the skilled player spends skill points and coins.
namespace ringfall::playtest {

// The button of the card most worth its points, or null.
engine::Control* ChooseCard();

bool CanAffordAnything();
// The next control to press in the shop on the way to a purchase, or null.
engine::Control* ChooseShopStep();

}  // namespace ringfall::playtest
