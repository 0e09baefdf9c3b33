#pragma once

#include "harness/game_driver.h"

namespace ringfall {

// Does, by touches alone, what the open tutorial overlay asks for next: the step's gesture, or a
// tap on the button that leads on. Call it until the lesson is over.
void FollowTutorial(GameDriver& game);

// The screen point in the middle of the overlay's hole.
Vec2 TutorialHoleCenter();

}  // namespace ringfall
