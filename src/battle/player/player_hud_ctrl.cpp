#include "battle/player/player_hud_ctrl.h"

#include <algorithm>

#include "battle/progression/const.h"
#include "enemies/enemy_obj.h"
#include "engine/animation/clip_player.h"
#include "engine/render/shapes.h"
#include "engine/scene/position_constraint.h"
#include "engine/time/clock.h"
#include "foundation/util_base.h"
#include "ui/forms/game_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/shape_ring_sld.h"

namespace ringfall {
namespace {

using UtilBase::ColorUtil::TryParseHtmlString;

constexpr float kLockedRadius = 0.8f;
// Times the frame's seconds: the share of the way to its goal that the aim ring covers.
constexpr float kAimPace = 15;
constexpr char kEmptyBallColor[] = "FF5D5D55";
constexpr char kLastChargeColor[] = "FF0000";

}  // namespace

// Not in the start step: the rings are hidden until a game starts, and by then it has already
// painted the ball ring's track red.
void PlayerHUDCtrl::OnCreate() {
  BallingNormalColor = kWhite;
  Balling0Color = TryParseHtmlString(kEmptyBallColor);
  BallingSldNColor = BallingSld->SldDisc->color;
  KilledGridNColor = TryParseHtmlString(Const::PlayerYellowColor);
}

void PlayerHUDCtrl::OnStart() {
  m_EnemyHPSld->SetValue(0);
  InvsbSld->SetValue(0);
}

void PlayerHUDCtrl::SetAimRingAct(bool b) { m_AtkRingDisc->GetNode().SetActive(b); }

void PlayerHUDCtrl::SetAtkRang(float r) {
  AimRange = r;
  m_AtkRingDisc->radius = r;
  EnZoneAnim->GetNode().SetLocalScale({r, r, 0});
}

void PlayerHUDCtrl::ChackAimRing(bool b, const EnemyObj* tarObj) {
  const bool locked = b && tarObj;
  m_AtkRingConstraint->SetEnabled(!locked);
  Crosshairs->SetActive(locked);

  const float share = Clamp01(Clock::Delta() * kAimPace);
  Disc& ring = *m_AtkRingDisc;
  ring.dashes.enabled = !locked;
  ring.radius = Lerp(ring.radius, locked ? kLockedRadius : AimRange, share);
  if (!locked) return;
  Node& node = ring.GetNode();
  node.SetPosition(Lerp(node.Position(), tarObj->GetNode().DrawnPosition(), share));
  ShowTargetEnemyHP(tarObj->CurHP(), tarObj->MaxHP());
}

void PlayerHUDCtrl::ShowTargetEnemyHP(float hp, float maxhp) {
  m_EnemyHPSld->SetValue(Clamp01(hp / maxhp));
}

void PlayerHUDCtrl::SetHPSld(float hp, float max, bool b) {
  const float shown = std::max(hp, 0.f);  // a lethal hit can take more than was left
  HPSld->SetValue(shown / max, b);
  UIMgr::GameForm->ShowPlayerHP(shown, max, b);
}

void PlayerHUDCtrl::SetInvsbSldValue(float f) { InvsbSld->SetValue(f); }

void PlayerHUDCtrl::SetKilledSldAct(bool b) { KilledSld->SetActive(b); }

void PlayerHUDCtrl::SetKilledSldValue(float f) {
  KilledSld->SetDoubleValue(f);
  KilledGridDisc->color = f >= 1 ? KilledGridNColor : kWhite;
}

void PlayerHUDCtrl::SetBallingSldMax(float max) {
  const float length = std::min(max * Const::OneCountToRad, Const::BallingMaxRad);
  BallingSld->SetMaxSld(length);
  BallingSld->SetValue(BallingSld->Value);  // or the fill would outrun a shortened track
  const float end = BallingGridDisc->startAngle + length;
  BallingGridDisc->endAngle = BallSldBoder1->endAngle = BallSldBoder2->endAngle = end;
  // A tick sits on every boundary of a period, so this draws max + 1 of them around max cells.
  BallingGridDisc->dashes.size = max;
}

void PlayerHUDCtrl::SetBallingSldValue(float f) {
  BallingSld->SetValue(f);
  BallingSld->SldDisc->color = f > 0 ? BallingSldNColor : Balling0Color;
  BallingGridDisc->color = BallSldBoder1->color = BallSldBoder2->color =
      f > 0 ? BallingNormalColor : Balling0Color;
}

void PlayerHUDCtrl::SetBallingSldValue(float f, float num) {
  SetBallingSldValue(f);
  SetBallingValueColor(num > 1 ? Const::PlayerBlueColor : kLastChargeColor);
}

void PlayerHUDCtrl::SetBallingValueColor(std::string_view s) {
  BallingSld->SetValueColor(TryParseHtmlString(s));
}

void PlayerHUDCtrl::SetActDoubleJumpTips(bool b) { m_DoubleJumpAnim->GetNode().SetActive(b); }

void PlayerHUDCtrl::SetActDoubleJumpOn(bool b) {
  SetActDoubleJumpTips(true);
  m_DoubleJumpAnim->Play(b ? "DoubleJumpOn" : "DODoubleJump");
}

}  // namespace ringfall
