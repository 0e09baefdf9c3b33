/*
 * Sends a walker up or down after the player. OnFrame compares the heights and starts either a
 * jump or a drop, and DoAction then bars the next one for a while. During a drop m_CanMove holds
 * back both the walking and the InAir updates, until JumpDown restores the collision with the
 * platform.
 */
#include "enemies/ground/enemy_jumper_ctrl.h"

#include "battle/rounds/game_mgr.h"
#include "enemies/enemy_anim.h"
#include "engine/animation/state_machine.h"
#include "engine/physics/physics.h"

namespace ringfall {
namespace {

// It jumps for a player who is higher by more than this.
constexpr float kHeightMargin = 0.1f;
// Longer than the 0.8 seconds of a drop, so one drop has ended before the next can begin.
constexpr float kLockSeconds = 1.5f;
constexpr float kDropHop = 2.8f;
constexpr float kDropSeconds = 0.8f;

}  // namespace

void EnemyJumperCtrl::InitData() {
  CopyAtrbs(DataJ);
  SetMoveSpeed(DataJ.MoveSpeed);
  SetJumpForce(DataJ.JumpForce);
}

void EnemyJumperCtrl::OnPhysicsStep() {
  if (m_CanMove) EnemyCtrl::OnPhysicsStep();
}

void EnemyJumperCtrl::OnFrame() {
  EnemyCtrl::OnFrame();
  if (m_CanMove) m_Anim->SetFlag(EnemyAnim::InAir, !ChackisGrounded(tmpFootPos.XY()));
  if (!CanAct()) return;
  tmpFootPos = Position() + kDown * Feet();
  if (m_IsAct) return;

  // An enemy at height 1 jumps for a player at 1.2, but for one at 1.05 it takes the drop branch.
  // Either early return leaves the lock open, so the next frame tries again.
  if (TargetUpDown() < -kHeightMargin) {
    if (!ChackisGrounded(tmpFootPos.XY())) return;
    Jump();
  } else {
    if (!ChackOnOWPlat(tmpFootPos.XY())) return;
    JumpDown(m_Col, m_DownCol);
  }
  DoAction();
  m_Anim->SetFlag(EnemyAnim::InAir, true);
}

Routine EnemyJumperCtrl::DoAction() {
  m_IsAct = true;
  co_await Delay(kLockSeconds);
  m_IsAct = false;
}

Task EnemyJumperCtrl::JumpDown(Handle<Collider> selfcol, Handle<Collider> platform) {
  m_Rb2D->Halt();
  m_Rb2D->AddImpulse({0, kDropHop});
  m_CanMove = false;
  // Only this pair is ignored, so other colliders can still catch the jumper. It has to fall clear
  // before the pair collides again.
  Physics::IgnorePair(*selfcol, *platform, true);
  co_await Delay(kDropSeconds);
  Physics::IgnorePair(*selfcol, *platform, false);
  m_CanMove = true;
}

Brood EnemyJumperBigCtrl::GetBrood() const {
  return {
      .kind = GameMgr::Instance()->EnemyJumperPfb(), .count = 3, .radius = 1.5f, .upward = true};
}

}  // namespace ringfall
