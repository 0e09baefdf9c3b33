/*
 * Drives the rusher's attack beat. A routine started in OnStart waits a random moment and then,
 * once per RushCD, fixes an end point and plays a hint toward it. The finished hint triggers the
 * rush clip, whose event calls Rush to move the body there. A knock-back kills the hint and the
 * move but not the routine, so the beat goes on.
 */
#include "enemies/air/enemy_rush_ctrl.h"

#include "battle/rounds/game_mgr.h"
#include "enemies/enemy_anim.h"
#include "engine/animation/state_machine.h"
#include "engine/core/random.h"
#include "engine/render/shapes.h"
#include "engine/time/tweens.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/extenstion.h"

namespace ringfall {
namespace {

constexpr float kEarliestHint = 0.5f;
constexpr float kLatestFirstHint = 1;
constexpr float kTurnSeconds = 0.2f;

}  // namespace

void EnemyRushCtrl::OnCreate() {
  EnemyObj::OnCreate();
  m_AtkAnimObj = GetNode().Find("AtkUIHint");
  m_AtkAnimObj->SetActive(false);
  m_AtkLine = m_AtkAnimObj->Find("AtkLine").Get<Line>();
  m_AtkPosDisc = m_AtkAnimObj->Find("Disc").Get<Disc>();
  m_Spr = m_RenderTrans->Find("SprRender").Get<SpriteView>();
}

void EnemyRushCtrl::InitData() {
  CopyAtrbs(Data);
  SetMoveSpeed(Data.MoveSpeed);
}

void EnemyRushCtrl::OnStart() {
  EnemyObj::OnStart();
  // The routine first waits at least 0.5 s, so the turn below comes before any hint.
  ConstentRush();
  Extenstion::RotateTo(GetNode(), m_TarPos);
}

Routine EnemyRushCtrl::ConstentRush() {
  co_await Delay(Random().Range(kEarliestHint, kLatestFirstHint));
  for (;;) {
    // A beat that falls while the rusher cannot act is skipped, not put off: the next try comes a
    // full RushCD later.
    if (CanAct()) PlayHintAnim(GetTarPso());
    co_await Delay(Data.RushCD);
  }
}

Vec3 EnemyRushCtrl::GetTarPso() {
  const Vec3 toward = (m_TarPos - Position()).Normalized();
  m_Spr->mirrored = toward.x > 0;
  // MoveSpeed serves as a distance here. At 4 the rush ends 4 units along the way to the player,
  // whether that is short of him or past him, and Rush covers it in RushTime.
  return Position() + toward * MoveSpeed();
}

void EnemyRushCtrl::PlayHintAnim(Vec3 aim) {
  // An older hint would go on turning the node and trigger a rush of its own, so it ends before
  // the aim is replaced.
  m_AtkHintAnim.Kill();
  m_AtkAnimObj->SetActive(true);
  m_RushDri = aim;
  Node& line = m_AtkLine->GetNode();
  line.SetLocalScale({1, 0, 1});
  m_AtkPosDisc->SetEnabled(false);

  // The hint takes 0.2 s for the turn plus RushCD less kHintGap for the line. The gap has to be
  // longer than the turn, or the next beat would kill the hint before it triggers the rush.
  m_AtkHintAnim = Sequence(*this)
                      .Append(SetRotaToTarget(aim, kTurnSeconds))
                      .AppendCallback([this] { m_AtkPosDisc->SetEnabled(true); })
                      .Append(ScaleTo(line, 1, Data.RushCD - EnemyRushData::kHintGap))
                      .OnComplete([this] {
                        m_AtkAnimObj->SetActive(false);
                        m_Anim->Trigger(EnemyAnim::Rush);
                      });
}

Tween EnemyRushCtrl::SetRotaToTarget(Vec3 tarPos, float dur) {
  return Extenstion::DORotateTo(GetNode(), tarPos, dur);
}

void EnemyRushCtrl::Rush() {
  // The clip's event comes after the hint, so the rusher may have lost its ability to act since
  // then.
  if (!CanAct()) return;
  m_Move = m_Rb2D->MoveTo(m_RushDri.XY(), Data.RushTime);
  SoundMgr::Instance()->PlaySound("ENRUSH");
}

void EnemyRushCtrl::BreakOffAttack() {
  m_Move.Kill();
  m_AtkHintAnim.Kill();
  m_AtkAnimObj->SetActive(false);
}

void EnemyRushCtrl::HitedBack(Vec3 dir, float force) {
  // During a shake the whole call is dropped, before it can touch the attack.
  if (m_Shaking) return;
  BreakOffAttack();
  m_Anim->Trigger(EnemyAnim::Stop);
  EnemyObj::HitedBack(dir, force);
}

void EnemyRushCtrl::EnImposeShake(float dur, Vec3 playerPos, bool shake) {
  if (m_Shaking) return;
  BreakOffAttack();
  EnemyObj::EnImposeShake(dur, playerPos, shake);
}

Brood EnemyRushBigCtrl::GetBrood() const {
  return {.kind = GameMgr::Instance()->EnemyRushPfb(), .count = 3, .radius = 1.5f, .upward = false};
}

}  // namespace ringfall
