/*
 * Adds up the time spent outside a zone and spawns a laser whenever the current interval has run
 * out. It then moves to the next interval, and the last one repeats.
 */
#include "battle/zones/scene_laser_clock.h"

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "engine/time/clock.h"

namespace ringfall {

SceneLaserClock::SceneLaserClock() : m_SceneLaserCountDown(Const::SceneLaserSpownCD.front()) {}

void SceneLaserClock::Advance(bool inside) {
  if (inside) return m_SceneLaserCountDown.Reset();
  m_SceneLaserCountDown.CurNum += Clock::Delta();
  if (!m_SceneLaserCountDown.CanSkill()) return;
  GameMgr::Instance()->SpownSceneLaser();
  if (m_Idx + 1 < Const::SceneLaserSpownCD.size()) ++m_Idx;
  m_SceneLaserCountDown.Reset(Const::SceneLaserSpownCD[m_Idx]);
}

}  // namespace ringfall
