/*
 * Runs the attacks of the turrets in two halves. A ConstantAtk loop waits a random first delay and
 * then asks for a clip every m_LaunchCD seconds. The clip's events call back with a gun point
 * number, and only then is a bullet or grenade made. OnCreate has to fill m_GunPoints before that,
 * in the order in which the events count.
 */
#include "enemies/turrets/turret.h"

#include <fmt/format.h>

#include "battle/rounds/game_mgr.h"
#include "enemies/enemy_anim.h"
#include "engine/animation/state_machine.h"
#include "engine/core/random.h"

namespace ringfall {
namespace {

constexpr float kEarliestSpin = 1;
constexpr float kLatestFirstSpin = 2;

constexpr float kEarliestLaunch = 0.5f;
constexpr float kLatestFirstLaunch = 1;
constexpr float kLaunchForceSpread = 2;
constexpr float kLauncherGrenadeDmg = 3;

}  // namespace

void Turret::CopyTurretData(const EnemyTurretData& record) {
  CopyAtrbs(record);
  m_LaunchCD = record.AtkCD;
}

void Turret::StartAttack(std::string_view trigger) {
  // Only the trigger is skipped. The caller's loop keeps its time, so a spinner that misses Fire1
  // still goes on to Fire2.
  if (CanAct()) m_Anim->Trigger(trigger);
}

void Turret::ThrowGrenade(int gunPoint, float dmg, float fuse, float force) {
  // A number without a gun point makes at() throw instead of reading past the end.
  const Node& point = *m_GunPoints.at(gunPoint);
  GameMgr::Instance()->ShowEnemyGBlt(point.Position(), point.Up(), dmg, fuse, force);
}

void EnemySpinCtrl::OnCreate() {
  Turret::OnCreate();
  for (int i = 0; i < kGunCount; ++i) {
    // The index in the list equals the number in the name: 2 stands for "GunHolder/SprRender/Gp2".
    m_GunPoints.emplace_back(GetNode().Find(fmt::format("GunHolder/SprRender/Gp{0}", i)));
  }
}

Task EnemySpinCtrl::ConstantAtk(CancelToken token) {
  co_await Delay(Random().Range(kEarliestSpin, kLatestFirstSpin), token);
  for (;;) {
    // One full round takes two cooldowns; with a cooldown of 3 seconds, Fire1 comes every 6.
    Fire1();
    co_await Delay(m_LaunchCD, token);
    Fire2();
    co_await Delay(m_LaunchCD, token);
  }
}

void EnemySpinCtrl::Fire1() { StartAttack(EnemyAnim::Spin1); }
void EnemySpinCtrl::Fire2() { StartAttack(EnemyAnim::Spin2); }

void EnemySpinCtrl::OnAnimLaunchBlt(int i) {
  const Node& point = *m_GunPoints.at(i);
  GameMgr::Instance()->ShowEnemyBlt(point.Position(), point.Rotation(), Data.BltDmg, Data.BltSpeed);
}

void EnemySpinCtrl::OnAnimLaunchGren(int i) {
  // Bullets and grenades share BltDmg, so a change to it affects both attacks.
  ThrowGrenade(i, Data.BltDmg, Data.GrenTime, Data.LaunchForce);
}

void EnemyTriGrnCtrl::OnCreate() {
  Turret::OnCreate();
  for (int i = 0; i < kGunCount; ++i) {
    m_GunPoints.emplace_back(GetNode().Find(fmt::format("GunHolder/Spr{0}/GunPoint{1}", i, i)));
  }
}

Task EnemyTriGrnCtrl::ConstantAtk(CancelToken token) {
  co_await Delay(Random().Range(kEarliestLaunch, kLatestFirstLaunch), token);
  for (;;) {
    LaunchGrenade();
    co_await Delay(m_LaunchCD, token);
  }
}

void EnemyTriGrnCtrl::LaunchGrenade() { StartAttack(EnemyAnim::Launch); }

void EnemyTriGrnCtrl::OnAnimLaunch(int i) {
  // The turret may have been stunned since the clip was triggered, so each grenade asks again.
  if (!CanAct()) return;
  // Rolled for each grenade: a LaunchForce of 5 gives 5 to 7, which spreads the throws of one
  // clip.
  const float force = Random().Range(Data.LaunchForce, Data.LaunchForce + kLaunchForceSpread);
  ThrowGrenade(i, kLauncherGrenadeDmg, Data.GrenTime, force);
}

}  // namespace ringfall
