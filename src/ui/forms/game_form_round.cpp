/*
 * Drives what changes with the round on the game's screen: the banner's title, the hold bar with
 * its reward, and the boss's bars. The intro, the win message with its countdown, and the end of
 * the hold bar are coroutines, so a round can await them in turn. Plain setters fill in the values
 * between. The title is shared by all the texts of a round, and each new one replaces the last.
 */
#include <fmt/format.h>

#include "battle/progression/const.h"
#include "engine/render/camera.h"
#include "engine/time/tweens.h"
#include "foundation/extenstion.h"
#include "foundation/util_base.h"
#include "ui/forms/game_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/shape_line_sld.h"

namespace ringfall {
namespace {

using UtilBase::LangUtil::GetStr;

constexpr float kIntroSeconds = 2;
constexpr float kWinSeconds = 1.2f;
constexpr int kCountFrom = 3;

constexpr float kLeastShownHold = 0.1f;
constexpr float kHoldOverSeconds = 2.5f;
constexpr float kBadgeScale = 1.3f;
constexpr float kBadgeSeconds = 1.2f;
constexpr Color kInsideColor = Color::Rgb(0x5DFFB1);
constexpr Color kOutsideColor = Color::Rgb(0xFF5EAB);

constexpr float kBossFillSeconds = 2;

}  // namespace

void ExpUIPack::Reset() const {
  Holder->SetActive(true);
  Vaule->SetActive(false);
}

// The badge starts at scale zero so that it grows out of nothing, bouncing to 1.3 times its size
// in 1.2 seconds.
void ExpUIPack::SetOn() const {
  Vaule->SetActive(true);
  Vaule->SetLocalScale(0);
  ScaleTo(*Vaule, kBadgeScale, kBadgeSeconds).WithEase(Ease::OutBounce);
}

void GameForm::ShowRoundNum(int round) {
  m_Round = round;
  m_RoundNumTxt->SetText(GetStr("RoundNumKEY", round));
}

void GameForm::SetTitleTxt(std::string s) {
  // Dropped with each new title, so that a change of language cannot put the objective back over a
  // countdown or a win message.
  m_Objective = nullptr;
  // ShowRoundOverTxt leaves the title hidden, so each new text has to bring it back.
  m_RoundTitleTxt->GetNode().SetActive(true);
  m_RoundTitleTxt->GetNode().opacity = 1;
  m_RoundTitleTxt->SetText(std::move(s));
}

void GameForm::ShowCountDown(int count) { SetTitleTxt(ToText(count)); }

void GameForm::ShowKilled(int count, int max) { SetTitleTxt(ToText(count) + "/" + ToText(max)); }

void GameForm::SetHoldCountDown(float f) {
  // Near the end the title keeps its last text instead of running down to 0.0: 0.14 still shows as
  // 0.1, while 0.1 itself changes nothing.
  if (f > kLeastShownHold) SetTitleTxt(fmt::format("{:.1f}", f));
}

Task GameForm::ShowRoundStartTxt(GameCfg::RoundSubTxtCfg cfg, RoundType type, std::string str,
                                 CancelToken token) {
  m_TopIntroAnim->GetNode().SetActive(true);
  m_TopIntroAnim->Play(type == RoundType::BOSSFight ? Const::Anim::BossIntro
                                                    : Const::Anim::RoundIntro);
  m_RoundTitleTxt->color = cfg.ThemeColor;
  m_RoundIcon->sprite = cfg.TargetIcon;
  m_RoundIcon->FitToSprite();
  // Holds copies of the key and the goal, because it is kept after this coroutine ends. It looks
  // the text up on each call and so follows the language.
  const auto objective = [key = cfg.TargetSub, str] {
    return str.empty() ? GetStr(key) : GetStr(key, str);
  };
  SetTitleTxt(objective());
  // Stored after SetTitleTxt, which would clear it.
  m_Objective = objective;
  co_await Delay(kIntroSeconds, token);
}

Task GameForm::ShowRoundOverTxt(CancelToken token) {
  m_TopIntroAnim->Play(Const::Anim::RoundOver);
  SetTitleTxt(GetStr("WinKEY"));
  co_await Delay(kWinSeconds, token);
  // Shows 3, 2, 1 and 0 for a second each, so the whole message lasts about 1.2 + 4 = 5.2 seconds.
  for (int count = kCountFrom; count >= 0; --count) {
    SetTitleTxt(GetStr("RoundOverKEY") + ToText(count));
    co_await Delay(1, token);
  }
  m_RoundTitleTxt->GetNode().SetActive(false);
}

// Undoes what ShowHoldOverTxt did at the end of the last hold: the bar, the arrow and the reward
// without its badge come back.
void GameForm::ActHoldUI() {
  m_HoldUIObj->SetActive(true);
  m_Arrow->GetNode().SetActive(true);
  m_ExpPack.Reset();
}

void GameForm::SetHoldProgess(float f, bool b) {
  m_HolderSld->SetValue(f, true);
  m_Arrow->color = b ? kInsideColor : kOutsideColor;
  m_HolderSld->SetValueDiscColor(m_Arrow->color);
  Node& arrow = m_Arrow->GetNode();
  Extenstion::RotateToEuler(arrow, {0, b ? 0.f : -180.f, 0});
  // The bar's end is read anew on each call, so the arrow keeps up with the bar only while
  // progress is being reported.
  arrow.SetLocalPosition(m_HolderSld->ValueDisc->end);
}

Task GameForm::ShowHoldOverTxt(CancelToken) {
  m_Arrow->GetNode().SetActive(false);
  m_ExpPack.SetOn();
  // Waits without the token, since a cancelled wait could end the coroutine before the bar is
  // hidden.
  co_await Delay(kHoldOverSeconds);
  m_HoldUIObj->SetActive(false);
}

// The pack is placed by the UI camera, so its position goes to the screen through that camera and
// from there into the world through the main one.
Vec3 GameForm::GetExpPackUIPos(int /*id*/) const {
  const Vec2 onScreen = UIMgr::UICam->WorldToScreen(m_ExpPack.Holder->Position());
  return Camera::Main().ScreenToWorld(onScreen, -Const::DftCamZ);
}

// Both bars are emptied at once, whether shown or hidden, so that StartBossHPUI has zero to fill
// from.
void GameForm::SetBossUIAct(bool b) {
  m_BossUIObj->SetActive(b);
  m_BossHPSld->SetValue(0, false);
  // Emptied toward its middle, from where the next boss's shield is to grow.
  m_BossShieldSld->SetDoubleValue(0, false);
}

void GameForm::SetBossHP(float f) { m_BossHPSld->SetValue(f, true); }

void GameForm::SetBossShield(float f) { m_BossShieldSld->SetDoubleValue(f, true); }

void GameForm::StartBossHPUI() {
  m_BossHPSld->DOValue(1, kBossFillSeconds);
  m_BossShieldSld->DODoubleValue(1, kBossFillSeconds);
}

}  // namespace ringfall
