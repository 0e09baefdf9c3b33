/*
 * Moves the grenadier by its distance to the player and throws on a separate timer. OnFrame picks
 * the mode, EnterMode sets direction, speed and throw time when it changes, and OnPhysicsStep
 * walks with these unless a throw is running. Meanwhile ConstantAtk raises the Launch flag again
 * and again, and the grenade itself appears only when the clip's event calls OnAnimLaunch.
 */
#include "enemies/ground/enemy_gren_ctrl.h"

#include "battle/rounds/game_mgr.h"
#include "enemies/enemy_anim.h"
#include "engine/animation/state_machine.h"
#include "engine/core/random.h"
#include "foundation/audio/sound_mgr.h"

namespace ringfall {
namespace {

constexpr float kEarliestThrow = 0.5f;
constexpr float kLatestFirstThrow = 1.5f;
constexpr float kCooldownSpread = 1;
constexpr float kChasingThrowSeconds = 1.5f;
constexpr float kFleeingThrowSeconds = 0.7f;
constexpr float kFleeingAnimSpeed = 2;
constexpr float kShortThrowDistance = 6;

}  // namespace

void EnemyGrenCtrl::OnCreate() {
  EnemyCtrl::OnCreate();
  m_Gun = GetNode().Find("Gun");
  m_GunPoint = m_Gun->Find("Spr");
}

void EnemyGrenCtrl::InitData() {
  CopyAtrbs(DataG);
  m_FarDist = DataG.FarDist;
  m_CloseDist = DataG.CloseDist;
  // Rolled once per enemy and then kept. An AtkCD of 3 gives a pause between 3 and 4 seconds, so
  // grenadiers that start together drift apart.
  m_LaunchCD = Random().Range(DataG.AtkCD, DataG.AtkCD + kCooldownSpread);
}

bool EnemyGrenCtrl::NearPlayer() const { return std::abs(Position().x - m_TarPos.x) < m_CloseDist; }

bool EnemyGrenCtrl::FarAwayPlayer() const {
  return std::abs(Position().x - m_TarPos.x) > m_FarDist;
}

void EnemyGrenCtrl::OnFrame() {
  EnemyCtrl::OnFrame();
  // Between the two distances the mode holds. With 3 and 8, one that starts to flee at 2 keeps
  // fleeing until it is more than 8 away.
  if (NearPlayer()) {
    EnterMode(Mode::Fleeing);
  } else if (FarAwayPlayer()) {
    EnterMode(Mode::Chasing);
  }
}

void EnemyGrenCtrl::EnterMode(Mode mode) {
  if (std::exchange(m_ChassMode, mode) == mode) return;
  const bool fleeing = mode == Mode::Fleeing;
  // With the enemy at x 8 and the player at 10, fleeing gives -2 and chasing gives 2.
  m_XDir = fleeing ? Position().x - m_TarPos.x : m_TarPos.x - Position().x;
  SetMoveSpeed(fleeing ? DataG.EscMoveSpeed : DataG.MoveSpeed);
  m_Anim->speed = fleeing ? kFleeingAnimSpeed : 1;
  m_LaunchTime = fleeing ? kFleeingThrowSeconds : kChasingThrowSeconds;
}

void EnemyGrenCtrl::OnPhysicsStep() {
  if (!m_isLaunching && !m_IsDead && CanAct()) MoveObjLR(m_XDir, MoveSpeed());
}

Task EnemyGrenCtrl::ConstantAtk(CancelToken token) {
  co_await Delay(Random().Range(kEarliestThrow, kLatestFirstThrow), token);
  for (;;) {
    // An enemy that cannot act skips this throw and still waits the whole cooldown. The loop has
    // no exit of its own and relies on the token.
    if (CanAct()) co_await LaunchGrenade(token);
    co_await Delay(m_LaunchCD, token);
  }
}

Task EnemyGrenCtrl::LaunchGrenade(CancelToken token) {
  m_isLaunching = true;
  // A negative product means opposite signs: a player 3 to the left of an enemy with CurXDir 1
  // gives -3, so behind.
  m_Anim->SetFlag(EnemyAnim::PlayerBehind, (m_TarPos.x - Position().x) * CurXDir < 0);
  m_Anim->SetFlag(EnemyAnim::Launch, true);
  SoundMgr::Instance()->PlaySound("ENCHARGE");
  co_await Delay(m_LaunchTime, token);
  m_isLaunching = false;
  m_Anim->SetFlag(EnemyAnim::Launch, false);
}

void EnemyGrenCtrl::OnAnimLaunch() {
  // Asked again because a stun can begin after the throw has started.
  if (!CanAct()) return;
  // Fleeing sets the speed to EscMoveSpeed, so the first test fails and LongForce applies at any
  // distance. The distance here is the full one, not x alone.
  const bool close =
      MoveSpeed() < DataG.EscMoveSpeed && Distance(Position(), m_TarPos) < kShortThrowDistance;
  GameMgr::Instance()->ShowEnemyGBlt(m_GunPoint->Position(), m_GunPoint->Up(), DataG.GrenDmg,
                                     DataG.GrenTime, close ? DataG.CloseForce : DataG.LongForce);
}

}  // namespace ringfall
