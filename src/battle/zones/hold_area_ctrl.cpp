/*
 * Tests each frame whether the player overlaps the rectangle, moves the gauge, reports it to the
 * round and then runs the laser clock. SetState must come first, as it supplies the size and the
 * hold time.
 */
#include "battle/zones/hold_area_ctrl.h"

#include "battle/progression/const.h"
#include "battle/zones/zone_outline.h"
#include "engine/physics/physics.h"
#include "engine/render/shapes.h"

namespace ringfall {
namespace {

// Seconds of the gauge lost for each second outside.
constexpr float kSinkRate = 0.1f;
constexpr float kInsideDashSpeed = -0.4f;
constexpr float kOutsideDashSpeed = 0.1f;

}  // namespace

void HoldAreaCtrl::SetState(Vec2 size, float holdtime) {
  Area->size = AreaOutline->size = m_Size = size;
  m_HoldCountDown = SkillProp(holdtime);
  m_SceneLasers = {};
  m_Center = GetNode().Position().XY();
}

void HoldAreaCtrl::OnFrame() {
  static const LayerMask kPlayer = Layers({Const::ColLayer::Player});
  m_OnArea = Physics::OverlapBox(GetNode().Position().XY(), m_Size, kPlayer);
  if (m_OnArea || m_HoldCountDown.CurNum > 0) {
    // Five seconds inside and then ten outside leave 5 - 10 * 0.1 = 4 seconds on the gauge.
    m_HoldCountDown.CurNum += (m_OnArea ? 1 : -kSinkRate) * Clock::Delta();
    OnHolderProgess(m_HoldCountDown, m_OnArea);
    SignalPresence(*AreaOutline, m_OnArea, m_OnArea ? kInsideDashSpeed : kOutsideDashSpeed);
  }
  m_SceneLasers.Advance(m_OnArea);
}

}  // namespace ringfall
