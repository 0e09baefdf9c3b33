#include "battle/zones/transfer_area_ctrl.h"

#include "battle/progression/const.h"
#include "battle/zones/zone_outline.h"
#include "engine/physics/physics.h"
#include "engine/render/shapes.h"

namespace ringfall {
namespace {

constexpr float kArrivedDistance = 0.01f;
// It drifts back at this share of its speed, until it is this close to its start.
constexpr float kDriftShare = 0.2f;
constexpr float kAtStartDistance = 0.1f;
constexpr float kInsideDashSpeed = -1;
constexpr float kOutsideDashSpeed = 0.4f;

}  // namespace

void TransferAreaCtrl::SetState(float size, Vec3 endPos, float moveSpeed) {
  m_CArea->radius = m_CAreaOutline->radius = m_RSize = size;
  m_SceneLasers = {};
  m_StartPos = GetNode().Position();
  m_EndPos = endPos;
  m_MoveDir = (m_EndPos - m_StartPos).Normalized();
  m_MoveSpeed = moveSpeed;
  m_CurDist = m_MaxDist = Distance(m_StartPos, m_EndPos);
  m_AreaHolder->SetLocalPosition({});

  // At the origin, the line's ends are world positions.
  m_TransferLine->GetNode().SetActive(false);
  m_TransferLine->GetNode().Place({});
  m_TransferLine->start = m_EndPos;
  m_TransferLine->end = m_StartPos;
}

void TransferAreaCtrl::OnFrame() {
  static const LayerMask kPlayer = Layers({Const::ColLayer::Player});
  const Vec3 center = m_AreaHolder->Position();
  m_OnArea = Physics::OverlapCircle(center.XY(), m_RSize, kPlayer);
  m_CurDist = Distance(center, m_EndPos);
  m_TransferLine->end = center;
  m_TransferLine->GetNode().SetActive(m_OnArea);
  OnHolderProgess(m_CurDist, m_MaxDist, m_OnArea);
  // A handler may have ended the round, and the zone with it.
  if (IsRunning()) m_SceneLasers.Advance(m_OnArea);
}

void TransferAreaCtrl::OnPhysicsStep() {
  if (m_CurDist < kArrivedDistance) return;
  const float step = m_MoveSpeed * Clock::Delta();
  if (m_OnArea) {
    // Stepping past the end point would miss the narrow window in which the round is won.
    m_AreaHolder->SetPosition(MoveTowards(m_AreaHolder->Position(), m_EndPos, step));
    SignalPresence(*m_CAreaOutline, true, kInsideDashSpeed);
  } else if (m_AreaHolder->LocalPosition().Length() > kAtStartDistance) {
    m_AreaHolder->Translate(m_MoveDir * (-kDriftShare * step));
    SignalPresence(*m_CAreaOutline, false, kOutsideDashSpeed);
  }
}

}  // namespace ringfall
