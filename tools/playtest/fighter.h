#pragma once

#include "harness/game_driver.h"
#include "playtest/planner.h"

namespace ringfall::playtest {

// Plays in the arena as a good player does, with one thumb on the stick and one on the jump button.
class Fighter {
 public:
  Fighter(GameDriver& driver, uint64_t seed)
      : m_Driver(driver), m_Random(seed), m_Sight(m_Random.Next()) {}

  // Looks, decides, and plays for one glance's time.
  void Fight();
  // Takes the thumbs off the screen.
  void Rest();

 private:
  void PushStick(Vec2 push);

  GameDriver& m_Driver;
  Rng m_Random;
  Sight m_Sight;
  // How long this round's zone has been there.
  float m_ZoneSeconds = 0;
  int m_Direction = 0;
  // Where the thumb landed on the stick, while it is down.
  std::optional<Vec2> m_Thumb;
};

}  // namespace ringfall::playtest
