/*
 * Creates shots, lasers, waves, zones and flying icons from their templates and gives them their
 * starting state. ShowBltBase is the common path for bullets: it instantiates the template and
 * hands over the BulletData, whose first values are damage, hitback, speed or force, and lifetime.
 * Enemy shots then pass through ListEnemyShot, which may make them hittable and registers them.
 */
#include "battle/player/player_ctrl.h"
#include "battle/projectiles/bullet_base.h"
#include "battle/projectiles/sht_spd_laser.h"
#include "battle/rounds/game_mgr.h"
#include "battle/zones/hold_area_ctrl.h"
#include "battle/zones/transfer_area_ctrl.h"
#include "enemies/enemy_blt_ctrl.h"
#include "engine/canvas/canvas.h"
#include "engine/core/random.h"
#include "engine/scene/position_constraint.h"
#include "foundation/audio/sound_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/exp_fly_item.h"

namespace ringfall {
namespace {

constexpr float kEnemyBulletSeconds = 3;
constexpr float kLaserSeconds = 1.5f;
constexpr float kImpactWaveSeconds = 3.2f;
constexpr float kHittableChance = 0.5f;
constexpr float kSceneLaserHeight = 10;

}  // namespace

Node& GameMgr::ShowBltBase(Vec3 pos, const Quat& rota, Template bullet, const BulletData& data) {
  Node& node = bullet.Instantiate(pos, rota);
  node.Get<BulletBase>().SetData(data);
  return node;
}

void GameMgr::ShowPlayerBlt(Vec3 pos, const Quat& rota, const BulletData& data) {
  ShowBltBase(pos, rota, m_BulletPfb, data);
}

void GameMgr::ShowEnemyBlt(Vec3 pos, const Quat& rota, float dmg, float speed) {
  SoundMgr::Instance()->PlaySound("ENSHOOT");
  const BulletData data(dmg, 0, speed, kEnemyBulletSeconds, false);
  ListEnemyShot(ShowBltBase(pos, rota, m_EnemyBltPfb, data).Get<EnemyBltCtrl>());
}

void GameMgr::ShowEnemyGBlt(Vec3 pos, Vec3 dir, float dmg, float destime, float force) {
  SoundMgr::Instance()->PlaySound("ENGN");
  const BulletData data(dmg, 0, force, destime, false);
  // SetData has run by the time AddForce is called, so the grenade has its force before it is
  // given a direction.
  auto& grenade = ShowBltBase(pos, {}, m_EnemyGBltPfb, data).Get<EnemyGrenBltCtrl>();
  grenade.AddForce(dir);
  ListEnemyShot(grenade);
}

void GameMgr::ListEnemyShot(EnemyBltCtrl& shot) {
  // StartObjective sets the flag for the round. With it, about half of the shots are made
  // hittable; without it, none are.
  if (m_IsEnBltCanHit && Random().Value() < kHittableChance) shot.SetCanPlayerHit();
  AddEnemyBullet(shot);
}

void GameMgr::SpownLaser(Vec3 pos, float dmg) {
  ShowBltBase(pos, {}, m_LaserPfb, BulletData(dmg, 0, 0, kLaserSeconds, false));
}

void GameMgr::SpownImpactWave(Vec3 pos, float hitback) {
  ShowBltBase(pos, {}, m_ImpactPfb, BulletData(0, hitback, 0, kImpactWaveSeconds, false));
}

ShtSpdLaser& GameMgr::ShowShtSpdLaser(Node& player, int num) {
  auto& laser = m_SkillLaserPfb.Instantiate(player.Position()).Get<ShtSpdLaser>();
  laser.SetState(player, num);
  return laser;
}

void GameMgr::SpownSceneLaser() {
  // Lasers that have gone leave empty handles behind; dropping them here keeps the list from
  // growing through a long game.
  std::erase_if(m_SceneLasers, [](const Handle<Node>& laser) { return !laser; });
  m_SceneLasers.emplace_back(m_SceneLaserPfb.Instantiate(GetPlayerPos() + kUp * kSceneLaserHeight));
}

void GameMgr::ChackShootOnEnDead(Vec3 pos) {
  if (!m_IsEnDeadShoot) return;
  Quat rota;
  // When ChackCircleEnemy finds no target, the shot flies off at a random angle.
  if (!m_Player->ChackCircleEnemy(pos, pos, rota)) rota = Quat::AboutZ(Random().Range(0, 360));
  m_Player->Shoot(pos, rota, false);
  ShowShootEff(pos);
}

Node& GameMgr::ShowHealitemUI(Node& carrier) {
  Node& marker = m_HealitemUIPfb.Instantiate(carrier.Position());
  // The constraint makes the marker follow the carrier; the position given above is only where it
  // starts.
  marker.Get<PositionConstraint>().source = carrier;
  return marker;
}

HoldAreaCtrl& GameMgr::ShowholdArea(Vec3 pos) {
  return m_HoldAreaPfb.Instantiate(pos).Get<HoldAreaCtrl>();
}

TransferAreaCtrl& GameMgr::ShowTransferArea(Vec3 pos) {
  return m_TransferAreaPfb.Instantiate(pos).Get<TransferAreaCtrl>();
}

Task GameMgr::ShowLvUpExpFly(Vec2 end) {
  auto& icon = m_ExpFlyPfb.Instantiate(UIMgr::ItemFlyForm->GetNode()).Get<ExpFlyItem>();
  // Finishes with the flight, so a caller can wait for it, while ShowUpgreadExpFly returns the
  // icon without waiting.
  co_await icon.AsynFlyTo(end);
}

ExpFlyItem& GameMgr::ShowUpgreadExpFly(Vec3 start, Vec3 end) {
  auto& icon = m_ExpFlyPfb.Instantiate(UIMgr::ItemFlyForm->GetNode()).Get<ExpFlyItem>();
  icon.GetNode().SetLocalPosition(start);
  icon.FlyTo(end.XY());
  return icon;
}

}  // namespace ringfall
