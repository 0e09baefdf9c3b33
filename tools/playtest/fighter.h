#pragma once

#include "harness/game_driver.h"
#include "playtest/planner.h"

namespace ringfall::playtest {

// Plays in the arena as a good player does, with one thumb on the stick and one on the jump button.
class Fighter {
 public:
  Fighter(GameDriver& driver, uint64_t seed) : m_Driver(driver), m_Sight(seed) {}

  // Looks, decides, and plays for one glance's time.
  void Fight();
  // Takes the thumbs off the screen.
  void Rest();

 private:
  void PushStick(Vec2 push);

  GameDriver& m_Driver;
  Sight m_Sight;
  int m_Direction = 0;
  // Where the thumb landed on the stick, while it is down.
  std::optional<Vec2> m_Thumb;
};

}  // namespace ringfall::playtest
