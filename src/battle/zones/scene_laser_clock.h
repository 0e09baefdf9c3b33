#pragma once

#include <cstddef>

#include "battle/progression/skill_prop.h"

namespace ringfall {

// Drops hazard lasers, at ever shorter intervals, on a player who stays out of a zone.
class SceneLaserClock {
 public:
  SceneLaserClock();

  // Once a frame. Being inside resets the running time, but not the shortening.
  void Advance(bool inside);

 private:
  SkillProp m_SceneLaserCountDown;
  // Of the current interval in Const::SceneLaserSpownCD.
  size_t m_Idx = 0;
};

}  // namespace ringfall
