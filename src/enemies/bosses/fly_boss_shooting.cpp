/*
 * Drives two attacks of the flying boss: volleys fired between spells of wandering, and a spin in
 * the middle of the arena with both beams open. In each, EnterBehaviour renews the cancel token
 * and starts timed work on it, while OnPhysicsStep moves or turns the boss according to one flag
 * that this work flips. Every finished round or turn raises m_CurTime before IsBhavOver is asked,
 * and IsMoveNext is set once the last one is over.
 */
#include "enemies/bosses/fly_boss_shooting.h"

#include <fmt/core.h>

#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/time/clock.h"
#include "engine/time/tweens.h"
#include "foundation/quon_debug.h"

namespace ringfall {
namespace {

constexpr float kFirstVolleyDelay = 1;
constexpr float kSecondGunDelay = 0.2f;
constexpr float kAimSeconds = 2;
constexpr float kWanderSeconds = 3;
constexpr Vec3 kAbovePlayer{0, 4}, kRightOfPlayer{4, 1};
constexpr Vec2 kWanderSpread{3, 1.5f};
constexpr float kArrivalDistance = 0.1f;

constexpr float kEntrySeconds = 1;
constexpr float kOpenSeconds = 1;
constexpr float kCloseSeconds = 0.7f;
constexpr float kLaserVolleyInterval = 2.9f;
constexpr float kSpinSpeed = 50;
constexpr float kFullTurn = 360;
constexpr Shake kGunShake{.seconds = 1, .strength = 0.1f, .vibrato = 50, .fadeOut = false};

}  // namespace

// --- Bullets ---

void ShootingBulletBehaviour::EnterBehaviour() {
  BossBehaviour::EnterBehaviour();
  // An attack cut short while aiming can leave this set, which would hold the boss still at the
  // start of the next one.
  m_Shooting = false;
  const EnemyBoss1Data& data = m_BossCtrl->Data;
  bltNum = m_BossCtrl->GetIsHalfHP() ? data.BulletCountHd : data.BulletCountEz;
  Shooting(RenewToken());
  // The first volley waits a second, so the boss already needs a place to wander to.
  GetMoveDri();
}

void ShootingBulletBehaviour::ExitBehaviour() {
  m_BossCtrl->CloseGuns();
  BossBehaviour::ExitBehaviour();
}

Task ShootingBulletBehaviour::Shooting(CancelToken token) {
  co_await Delay(kFirstVolleyDelay, token);
  // One round takes about 5.2 seconds: the second gun fires 0.2 after the first, both aim for 2
  // more, and the boss wanders for 3. The count rises after the wandering, so the last round ends
  // with it too.
  do {
    m_Shooting = true;
    m_BossCtrl->Guns[0].ShootBlt(bltNum, 0, token);
    co_await Delay(kSecondGunDelay, token);
    m_BossCtrl->Guns[1].ShootBlt(bltNum, 0, token);
    co_await Delay(kAimSeconds, token);
    m_Shooting = false;
    co_await Delay(kWanderSeconds, token);
    ++m_CurTime;
  } while (!IsBhavOver());
  IsMoveNext = true;
}

void ShootingBulletBehaviour::OnPhysicsStep() {
  if (m_Shooting) {
    for (EnemyFlyGun& gun : m_BossCtrl->Guns) gun.AimAt(m_BossCtrl->TarPos());
    return;
  }
  const Vec3 position = m_BossCtrl->Position();
  // A reached target is replaced first, so the direction below already leads to the new one.
  if (Distance(position, m_MoveTarget) < kArrivalDistance) GetMoveDri();
  // Taken afresh in every step, since the player's skills push the boss off its line.
  m_MoveDri = (m_MoveTarget - position).Normalized();
  m_BossCtrl->MoveObj(m_MoveDri, m_BossCtrl->GetMoveSpeed());
}

void ShootingBulletBehaviour::GetMoveDri() {
  // The place is fixed when picked and does not follow the player. With the player at (2, 0), x
  // falls between -1 and 5 and y between 4 and 5.5.
  m_MoveTarget = GetPlayerUpwards();
  m_MoveTarget.x += Random().Range(-kWanderSpread.x, kWanderSpread.x);
  m_MoveTarget.y += Random().Range(0, kWanderSpread.y);
}

Vec3 ShootingBulletBehaviour::GetPlayerUpwards() const {
  return m_BossCtrl->TarPos() + kAbovePlayer;
}

Vec3 ShootingBulletBehaviour::GetPlayerRightwards() const {
  return m_BossCtrl->TarPos() + kRightOfPlayer;
}

// --- Lasers ---

void ShootingLaserBehaviour::InitBehaviour(EnemyBossObj& obj) {
  BossAttack::InitBehaviour(obj);
  // Remembers where the guns rest, because the shake moves them and StopSpinning has to put them
  // back. Guns must hold at least as many entries as this array.
  for (size_t i = 0; i < m_GunStartPoses.size(); ++i) {
    m_GunStartPoses[i] = m_BossCtrl->Guns[i].GunTans->LocalPosition();
  }
}

void ShootingLaserBehaviour::EnterBehaviour() {
  BossBehaviour::EnterBehaviour();
  const CancelToken token = RenewToken();
  m_BossCtrl->SetGunsLaserMode(token);
  m_BossCtrl->ShieldState = BossShieldState::Invincible;
  const EnemyBoss1Data& data = m_BossCtrl->Data;
  bltNum = m_BossCtrl->GetIsHalfHP() ? data.LaserBulletCountHd : data.LaserBulletCountEz;

  TurnTo(GetNode(), {}, kEntrySeconds).KillOn(token);
  // Invincibility covers the one-second flight to the middle and ends as the beams begin to open.
  MoveTo(GetNode(), m_AtkPos, kEntrySeconds).KillOn(token).OnComplete([this, token] {
    ShowLaser(token);
    m_BossCtrl->EndInvincible();
  });
  // Keeps OnPhysicsStep from setting the rotation while the entry turn is still running; ShowLaser
  // sets the flag later.
  m_Rota = false;
  m_Turned = 0;
  rotadri = Random().Value() > 0.5f ? 1 : -1;
}

void ShootingLaserBehaviour::ExitBehaviour() {
  StopSpinning();
  m_BossCtrl->CloseGuns();
  // Switched off outright, since an attack that is cut short has not been through CloseLasers.
  for (EnemyFlyGun& gun : m_BossCtrl->Guns) gun.LaserAnim->GetNode().SetActive(false);
  BossBehaviour::ExitBehaviour();
}

Task ShootingLaserBehaviour::ShowLaser(CancelToken token) {
  m_BossCtrl->ShowLaser();
  co_await Delay(kOpenSeconds, token);

  // Both guns shake in one sequence, so a single handle stops them together.
  Sequence shake(*this);
  for (EnemyFlyGun& gun : m_BossCtrl->Guns) shake.Join(ShakePosition(*gun.GunTans, kGunShake));
  m_LaserShakeSeq = shake.WithLoops(kForever).KillOn(token);
  m_Rota = true;
  // Not awaited: the volleys loop without end beside the spin, and only the token stops them.
  ShootingBlt(token);
}

Task ShootingLaserBehaviour::ShootingBlt(CancelToken token) {
  const int muzzle = m_BossCtrl->GetIsHalfHP() ? EnemyFlyGun::kBothMuzzles : 1;
  while (true) {
    for (EnemyFlyGun& gun : m_BossCtrl->Guns) gun.ShootBlt(bltNum, muzzle, token);
    co_await Delay(kLaserVolleyInterval, token);
  }
}

void ShootingLaserBehaviour::OnPhysicsStep() {
  if (!m_Rota) return;
  const float step = kSpinSpeed * Clock::Delta();
  m_Turned += step;
  GetNode().SetRotation(Quat::AboutZ(-m_Turned * static_cast<float>(rotadri)));
  // Half a step forgives the rounding of the sum.
  if (m_Turned < kFullTurn - step / 2) return;
  // Subtracting instead of zeroing carries the small remainder into the next turn, so errors do
  // not add up.
  m_Turned -= kFullTurn;
  // The turn is counted inside the log's argument; without this line the attack would never end.
  QuonDebug::Log(fmt::format("旋转次数{}", ++m_CurTime));
  if (IsBhavOver()) CloseLasers();
}

void ShootingLaserBehaviour::CloseLasers() {
  // Clears m_Rota, so OnPhysicsStep cannot count another turn and close the beams twice.
  StopSpinning();
  for (EnemyFlyGun& gun : m_BossCtrl->Guns) gun.CloseLaser();
  WaitExit(m_BehaviourCtk.Token());
}

Task ShootingLaserBehaviour::WaitExit(CancelToken token) {
  // The shake goes on while the beams close and moves the guns off their places again, so
  // ExitBehaviour calls StopSpinning once more.
  co_await Delay(kCloseSeconds, token);
  m_LaserShakeSeq.Kill();
  IsMoveNext = true;
}

void ShootingLaserBehaviour::StopSpinning() {
  m_Rota = false;
  GetNode().SetRotation({});
  for (size_t i = 0; i < m_GunStartPoses.size(); ++i) {
    m_BossCtrl->Guns[i].GunTans->SetLocalPosition(m_GunStartPoses[i]);
  }
}

}  // namespace ringfall
