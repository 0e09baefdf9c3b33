/*
 * Decides what bullets and the ball do to a boss in each shield state, and takes the shield
 * through its break, wait and refill. A break cancels the scheduler, enters the broken behaviour
 * and starts a timed wait. The end of that wait begins the refill, and the end of the refill
 * restores the collider and starts the scheduler with a fresh token.
 */
#include "battle/player/player_ctrl.h"
#include "battle/rounds/game_mgr.h"
#include "enemies/ball_bounce.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "engine/animation/clip_player.h"
#include "engine/time/tweens.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/quon_debug.h"
#include "ui/forms/game_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/shape_ring_sld.h"

namespace ringfall {
namespace {

// The shares of its hit points below which the boss reaches its next stage.
constexpr std::array kStageShares{0.67f, 0.33f};
constexpr float kShareThroughShield = 0.3f;

constexpr float kTouchDmgToPlayer = 1;
constexpr float kTouchDmgToBoss = 10;
constexpr float kShieldPush = 15;
constexpr int kChargesToDentShield = 4;

constexpr float kBrokenRadius = 0.5f;
constexpr float kRefillSeconds = 2;

constexpr Shake kHitShake{.seconds = 0.25f, .strength = 0.2f, .vibrato = 40};
constexpr Shake kShieldShake{.seconds = 0.5f, .strength = 0.5f, .vibrato = 40};

}  // namespace

void EnemyBossObj::TakeDmg(float dmg) {
  if (m_IsDead) return;
  EnemyObj::TakeDmg(dmg);
  UIMgr::GameForm->SetBossHP(Clamp01(CurHP() / MaxHP()));
  ChackHpStage();
  if (CurHP() <= 0) KilledByBullet();
}

// One stage at most for each hit.
void EnemyBossObj::ChackHpStage() {
  // The size check comes first, as it guards the index. A hit that takes the health from 0.7 to
  // 0.3 passes both shares but reaches only the first stage; the second follows with the next
  // damage.
  if (m_HpStage == kStageShares.size() || CurHP() / MaxHP() >= kStageShares[m_HpStage]) return;
  SquirtOutItem(m_StageExp[m_HpStage++]);
  SquirtOutHealitem();
}

void EnemyBossObj::HitByBullet(Vec3 dir, Vec3 hitPos, const BulletData& data) {
  if (m_IsDead) return;
  if (ShieldState == BossShieldState::Broken) {
    TakeDmg(data.Dmg);
    SoundMgr::Instance()->PlaySound("ENHIT");
    // TakeDmg has already run the death, so a killed boss gets no knock-back or shake.
    if (CurHP() <= 0) return;
    HitBackEff(dir);
    HitShake();
    return;
  }
  GameMgr::Instance()->ShowEnBltBlastEff(hitPos);
  if (ShieldState != BossShieldState::On) return;
  ShieldTakeDmg(data.Dmg);
  // The shield was up when the bullet struck, so even the one that breaks it does only this share
  // to the body: 3 of 10 damage.
  TakeDmg(data.Dmg * kShareThroughShield);
}

void EnemyBossObj::HitByPlayerBall(PlayerCtrl& player) {
  bool ball = false;
  if (m_IsDead || !player.HitEnemy(Position(), kTouchDmgToPlayer, ball)) return;
  const Vec3 dir = (Position() - m_TarPos).Normalized();
  // A broken boss is hurt by the touch whether or not `ball` is set. A shielded one reacts only to
  // the ball.
  if (ShieldState == BossShieldState::Broken) {
    TouchBody(player, dir, ball);
  } else if (ball) {
    TouchShield(player, dir);
  }
}

void EnemyBossObj::TouchShield(PlayerCtrl& player, Vec3 dir) {
  player.AddRbForce(kShieldPush, -dir.XY());
  // SubJumpByShield is asked only while the shield is On, so a touch in another state can't cost
  // the player charges here. When the shield takes no damage, the wave plays instead.
  if (ShieldState == BossShieldState::On && player.SubJumpByShield(kChargesToDentShield)) {
    ShieldShake();
    ShieldTakeDmg(kTouchDmgToBoss);
  } else {
    ShieldWaveAnim->Play();
  }
}

void EnemyBossObj::TouchBody(PlayerCtrl& player, Vec3 dir, bool ball) {
  if (ball) BounceBall(player);
  TakeDmg(kTouchDmgToBoss);
  if (CurHP() <= 0) return KilledByPlayerBall();
  HitShake();
  HitBackEff(dir);
}

void EnemyBossObj::HitShake() {
  m_HitShakeTwn.Kill();
  // Killing a shake midway can leave the sprite off its place. Without this reset the next shake
  // would start from there and the sprite would drift.
  m_RenderTrans->SetLocalPosition(kRenderRest);
  m_HitShakeTwn = ShakePosition(*m_RenderTrans, kHitShake);
}

void EnemyBossObj::ShieldShake() {
  ShakeScale(*ShieldTrans, kShieldShake).OnComplete([this] { ShieldTrans->SetLocalScale(1); });
}

void EnemyBossObj::ShowShieldHP() {
  const float share = CurShieldHP / MaxShieldHP;
  m_ShieldSld->SetDoubleValue(share);
  UIMgr::GameForm->SetBossShield(share);
}

void EnemyBossObj::ShieldTakeDmg(float dmg) {
  // No attack is current during the intro, the broken phase and the refill.
  if (m_IsDead || m_CurBhavID == ShieldBrokenBehaviour::ID) return;
  CurShieldHP -= dmg;
  SoundMgr::Instance()->PlaySound("HITSHILDE");
  if (CurShieldHP <= 0) {
    // An overshooting hit would otherwise show a negative share and make the refill start below
    // zero.
    CurShieldHP = 0;
    EnterShieldBrokenBehaviour();
  }
  ShowShieldHP();
}

void EnemyBossObj::EndInvincible() {
  if (ShieldState == BossShieldState::Invincible) ShieldState = BossShieldState::On;
}

void EnemyBossObj::EnterShieldBrokenBehaviour() {
  QuonDebug::Log("破盾!!!");
  ShieldState = BossShieldState::Broken;
  m_CirCol->SetRadius(kBrokenRadius);
  // This must run before m_CurBhavID changes: ExitAttack skips the exit for the broken behaviour's
  // id, and the interrupted attack would stay active.
  ExitAttack();

  m_CurBehaviour = GetBehaviour<ShieldBrokenBehaviour>();
  m_CurBhavID = m_CurBehaviour->BehaviourID();
  m_CurBehaviour->EnterBehaviour();
  SoundMgr::Instance()->PlaySound("SHILDEBREAK");
  // ExitAttack cancelled the old source, so the recovery wait needs a token from a new one.
  m_StateSwitchCts = {};
  WaitForShieldRecover(m_StateSwitchCts.Token());
}

void EnemyBossObj::ShieldBreak() { ShieldAnim->Play("BossShieldClose"); }

Task EnemyBossObj::WaitForShieldRecover(CancelToken token) {
  co_await Delay(ShieldRecoverTime, token);
  m_CurBehaviour->ExitBehaviour();
}

void EnemyBossObj::ShieldRecover(std::function<void()> completion) {
  ShieldState = BossShieldState::Charge;
  QuonDebug::Log("盾回复!!!");
  ShieldAnim->Play("BossShieldOpen");
  m_RefillTwn = TweenValue(*this, CurShieldHP, MaxShieldHP, kRefillSeconds)
                    .OnUpdate([this] { ShowShieldHP(); })
                    .OnComplete(std::move(completion));
}

void EnemyBossObj::OnShieldRecoverOver() {
  QuonDebug::Log("回复完毕!!!");
  m_CirCol->SetRadius(m_ColR);
  ShieldState = BossShieldState::On;
  // Drawn before the scheduler starts, because its loop enters m_CurBehaviour straight away. The
  // draw also replaces the broken behaviour's id, which lets ShieldTakeDmg work again.
  m_CurBehaviour = GetNextBehaviour();
  m_StateSwitchCts = {};
  StartBossBehaviour(m_StateSwitchCts.Token());
}

}  // namespace ringfall
