/*
 * Picks the flyers' heading each frame and turns toward it in the physics step, while the motion
 * follows the node's present up axis rather than the heading.
 */
#include "enemies/air/enemy_fly_ctrl.h"

#include "battle/rounds/game_mgr.h"
#include "engine/render/shapes.h"
#include "engine/time/clock.h"

namespace ringfall {
namespace {

constexpr float kTurnRate = 3;

}  // namespace

void EnemyFlyCtrl::OnCreate() {
  EnemyObj::OnCreate();
  m_Spr = m_RenderTrans->Find("SprRender").Get<SpriteView>();
}

void EnemyFlyCtrl::OnFrame() {
  EnemyObj::OnFrame();
  // Inside the distance band there is no steering, so the last heading stands and the flyer
  // carries on.
  if (const std::optional<Vec3> steering = Steering()) {
    dir = *steering;
    tarDri = Quat::UpAlong(dir);
  }
  m_Spr->mirrored = dir.x < 0;
}

void EnemyFlyCtrl::OnPhysicsStep() {
  if (m_IsDead || !CanAct()) return;
  Node& node = GetNode();
  // A step of 0.02 s gives a blend factor of 0.06, so the turn is spread over many steps.
  node.SetRotation(Blend(node.Rotation(), tarDri, Clock::Delta() * kTurnRate));
  MoveObj(node.Up(), MoveSpeed());
}

Brood EnemyFlyBigCtrl::GetBrood() const {
  return {.kind = GameMgr::Instance()->EnemyFlyPfb(), .count = 3, .radius = 1.2f, .upward = false};
}

}  // namespace ringfall
