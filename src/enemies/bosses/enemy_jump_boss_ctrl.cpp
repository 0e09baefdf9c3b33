/*
 * Gives the jumping boss its landings, leaps, guns and broken-shield fall. Outside the broken
 * phase each frame probes below the feet and triggers the landing animation when the boss goes
 * from air to ground. A leap is a tween along a curve rather than a physical jump, and the fall
 * after a break is a leap too.
 */
#include "enemies/bosses/enemy_jump_boss_ctrl.h"

#include "battle/progression/const.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/state_machine.h"
#include "engine/time/tweens.h"
#include "foundation/util_base.h"

namespace ringfall {
namespace {

constexpr float kCrouchSeconds = 0.33f;
constexpr int kLeapPoints = 10;

constexpr float kBrokenScale = 0.7f;
constexpr float kResizeSeconds = 0.5f;
constexpr float kFallSeconds = 1;

}  // namespace

void EnemyJumpBossCtrl::InitData() {
  Data = EnemyJumpBossData::Load("ScriptableOjbs/Enemy/Boss/EnemyJumpBoss_SO");
  CopyBossData(Data);
  for (const char* name : {"GunL", "GunR"}) {
    Guns.emplace_back(GetNode().Find(name), Data.BltDmg, Data.BltSpeed);
  }
  m_BhavIDs = {1, 2, 3};
  m_StageExp = {20, 20};
  EnemyBossObj::InitData();
  // Has to follow the base call, which finds m_CirCol.
  SetShieldCollider(true);
}

void EnemyJumpBossCtrl::OnStart() {
  EnemyBossObj::OnStart();
  RushHintAnim->GetNode().SetActive(false);
}

void EnemyJumpBossCtrl::OnFrame() {
  EnemyBossObj::OnFrame();
  // The intro shares this id, so no landing is noticed then either.
  if (m_CurBhavID != ShieldBrokenBehaviour::ID) SetGrounded();
}

// The ground has no friction, so the boss stops itself once the ground has stopped its fall.
void EnemyJumpBossCtrl::OnPhysicsStep() {
  const Vec2 velocity = m_Rb2D->Velocity();
  if (velocity.x != 0 && std::abs(velocity.y) < kTinyLength) m_Rb2D->Halt();
}

void EnemyJumpBossCtrl::SetGrounded() {
  // Passing a platform on a leap or a slam is no landing.
  const bool carried = IsLeaping() || !m_Rb2D->IsSimulated();
  const bool grounded = !carried && ChackisGrounded((Position() + kDown * kFeetDepth).XY());
  if (grounded && !ground) m_Anim->Trigger(Const::Anim::BossGround);
  // Remembered so that standing still triggers nothing: air, ground, ground gives one landing. A
  // leap clears it, so touching down afterwards counts again.
  ground = grounded;
}

Task EnemyJumpBossCtrl::PreJump(CancelToken token) {
  m_Anim->Trigger(Const::Anim::BossJump);
  co_await Delay(kCrouchSeconds, token);
}

Tween EnemyJumpBossCtrl::Leap(Vec3 to, float seconds) {
  m_LeapTarget = to;
  // The path is worked out once from the present position, so a target that moves later doesn't
  // bend the leap.
  auto path = UtilBase::Vector3Util::Bezier2PathFromUp(Position(), to, kLeapPoints);
  m_LeapTwn = MoveAlong(GetNode(), std::move(path), seconds).WithEase(AnimCrv);
  return m_LeapTwn;
}

void EnemyJumpBossCtrl::StopAnim() {
  m_RenderTrans->SetLocalPosition({});
  m_RenderTrans->SetLocalScale(1);
}

void EnemyJumpBossCtrl::SetShieldCollider(bool up) {
  // One of the two colliders is on at a time: the circle with the shield up, the other while it is
  // broken.
  m_CirCol->SetEnabled(up);
  m_BrokenCol->SetEnabled(!up);
}

// A volley cancelled during its charge doesn't get to the step that hides its aim line, so that is
// done here.
void EnemyJumpBossCtrl::CloseGuns() {
  for (EnemyJumpGun& gun : Guns) gun.CloseGun();
}

void EnemyJumpBossCtrl::OnDead() {
  CloseGuns();
  EnemyBossObj::OnDead();
}

void EnemyJumpBossCtrl::EnterShieldBrokenBehaviour() {
  CloseGuns();
  SetShieldCollider(false);
  EnemyBossObj::EnterShieldBrokenBehaviour();
}

void EnemyJumpBossCtrl::OnShieldRecoverOver() {
  SetShieldCollider(true);
  EnemyBossObj::OnShieldRecoverOver();
}

void JumpSBBehaviour::InitBehaviour(EnemyBossObj& obj) {
  BossBehaviour::InitBehaviour(obj);
  // Null on another kind of boss, and EnterBehaviour uses it unchecked, so this behaviour belongs
  // on the jumping boss only.
  m_BossCtrl = dynamic_cast<EnemyJumpBossCtrl*>(&obj);
}

void JumpSBBehaviour::EnterBehaviour() {
  BossBehaviour::EnterBehaviour();
  ScaleTo(GetNode(), kBrokenScale, kResizeSeconds).WithEase(Ease::Linear);
  // Collapse waits on the tween that Leap returns, which keeps the body out of the physics for the
  // one second of the fall.
  Collapse(m_BossCtrl->Leap(m_TarPos, kFallSeconds));
}

void JumpSBBehaviour::ExitBehaviour() {
  ScaleTo(GetNode(), 1, kResizeSeconds).WithEase(Ease::Linear);
  Recover();
}

}  // namespace ringfall
