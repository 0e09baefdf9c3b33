/*
 * Runs the flying shooter's attacks as one endless routine beside its frame and physics steps.
 * InitData starts the routine, which raises m_Shooting for the length of each attack. Both steps
 * pause meanwhile, so the aim taken at the start still holds when the bullet leaves. A hit clears
 * the effects but lets the routine go on, whereas death stops it.
 */
#include "enemies/air/enemy_fly_shoot_ctrl.h"

#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "engine/animation/particles.h"
#include "engine/core/random.h"
#include "engine/core/restart.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/extenstion.h"

namespace ringfall {
namespace {

constexpr float kTouchDmg = 1;
constexpr float kEarliestShot = 2;
constexpr float kLatestFirstShot = 5;

// The seconds between shots. All shooters share those of the first one made.
std::optional<float> m_WaitForCD;
const ResetOnRestart kReset{m_WaitForCD};

}  // namespace

void EnemyFlyShootCtrl::InitData() {
  m_Gun = GetNode().Find("Gun");
  m_GunPoint = m_Gun->Find("GunPoint");
  m_ChargeEff = m_Gun->Find("ChargeEff").Get<ParticleEmitter>();
  m_ShootEff = m_Gun->Find("ShootEff").Get<ParticleEmitter>();
  m_Gun->SetRotation({});
  m_AimLine->SetActive(false);

  CopyFlyingData(Data);
  HitDmg = kTouchDmg;
  if (!m_WaitForCD) m_WaitForCD = Data.ShootCD;
  // The routine uses the handles and the shared wait, so it starts last. The random first delay of
  // 2 to 5 s keeps shooters that appear together from firing in unison.
  Shoot(Random().Range(kEarliestShot, kLatestFirstShot));
}

void EnemyFlyShootCtrl::OnFrame() {
  // The base's frame step runs only through TrackPlayer, so it is skipped here as well.
  if (!m_IsDead && !m_Shooting && !PlayerCtrl::StopEns) TrackPlayer();
}

void EnemyFlyShootCtrl::TrackPlayer() {
  EnemyObj::OnFrame();
  // Unnormalized, the steering is as long as the distance to the player and would distort the
  // speed. Inside the band the old direction stays, so the shooter drifts on.
  if (const std::optional<Vec3> steering = Steering()) dir = steering->Normalized();
  Extenstion::RotateTo(*m_Gun, m_TarPos);
}

void EnemyFlyShootCtrl::OnPhysicsStep() {
  if (!m_IsDead && !m_Shooting && CanAct()) MoveObj(dir, MoveSpeed());
}

Routine EnemyFlyShootCtrl::Shoot(float firstDelay) {
  using namespace Const::WaitFor;
  co_await Delay(firstDelay);
  for (;;) {
    while (!CanAct()) co_await m_WaitNext();
    TrackPlayer();  // a freeze may have ended since this frame's step
    m_Shooting = true;
    co_await m_WaitFor03();

    m_AimLine->SetActive(true);
    co_await m_WaitFor05();
    // Asked again at each stage: a freeze that begins midway drops the charge or the shot, but the
    // waits run on and the attack still ends properly.
    if (CanAct()) {
      m_ChargeEff->Play();
      SoundMgr::Instance()->PlaySound("ENCHARGE");
    }
    co_await m_WaitFor05();

    m_AimLine->SetActive(false);
    if (CanAct()) Fire();
    co_await m_WaitFor05();
    m_Shooting = false;
    co_await Delay(*m_WaitForCD);
  }
}

void EnemyFlyShootCtrl::Fire() {
  m_ShootEff->Play();
  // Aimed from the muzzle rather than the body, so that the bullet's path leads through the target
  // point.
  const Vec3 muzzle = m_GunPoint->Position();
  GameMgr::Instance()->ShowEnemyBlt(muzzle, Quat::UpAlong(m_TarPos - muzzle), Data.BulletDmg,
                                    Data.BulletSpeed);
}

void EnemyFlyShootCtrl::ClearEffects() {
  m_ChargeEff->Clear();
  m_ShootEff->Clear();
}

void EnemyFlyShootCtrl::HitShake() {
  ClearEffects();
  EnemyObj::HitShake();
}

void EnemyFlyShootCtrl::EnImposeShake(float dur, Vec3 playerPos, bool shake) {
  ClearEffects();
  EnemyObj::EnImposeShake(dur, playerPos, shake);
}

void EnemyFlyShootCtrl::OnDead() {
  ClearEffects();
  // This can end Shoot in the middle of an attack, before it hides the aim line, so the line is
  // hidden here.
  StopRoutines();
  m_AimLine->SetActive(false);
  EnemyObj::OnDead();
}

}  // namespace ringfall
