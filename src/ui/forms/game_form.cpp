/*
 * Drives the battle screen: the player's bars and texts, the icons and descriptions of the special
 * upgrades, and the look of the touch control. InitForm has to run first, because it fills the
 * slot lists that the upgrade methods index and stores the control's resting position. SlotOf
 * leads from an upgrade type to its place in those lists. Pausing swaps the controls and icons for
 * the descriptions through SetActCtrlUI, and a language change rewrites texts on the open form.
 */
#include "ui/forms/game_form.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "foundation/platform/platform_component.h"
#include "foundation/quon_main_entry.h"
#include "foundation/util_base.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/player_atrb6_poly.h"
#include "ui/widgets/shape_line_sld.h"

namespace ringfall {
namespace {

constexpr float kHurtFadeSeconds = 0.4f;
constexpr Color kHurtColor{1, 0, 0, 1};
constexpr int kFirstSpecial = static_cast<int>(UpgradeType::ShootAPBlt);

// ShootAPBlt is slot 0. This holds only while the special upgrades follow one another in the
// enumeration, in the order of the holder's children.
int SlotOf(UpgradeType type) { return static_cast<int>(type) - kFirstSpecial; }

// The turn from straight up to the nearest of the four directions; a tie goes clockwise.
float SnappedAngle(Vec2 direction) {
  // Counts quarter turns counter-clockwise from up, which is why x is negated. Taking 0.5 off and
  // rounding up sends halves to the lower number: (1, 1) gives -0.5, then -1, so -90 degrees or
  // right, while (-1, 1) gives 0.5, then 0, and stays up.
  const double quarters = std::atan2(double{-direction.x}, direction.y) / (std::numbers::pi / 2);
  return static_cast<float>(90 * std::ceil(quarters - 0.5));
}

}  // namespace

void GameForm::InitForm() {
  BaseForm::InitForm();
  ShowPlayerExp(0, 10);
  ShowPlayerLv(0);
  m_TwnHurt.Kill();
  for (const auto& bar : {m_PlayerHPSld, m_HolderSld, m_BossHPSld, m_BossShieldSld}) bar->Init();
  CloseAllSupUI();
  m_TopIntroAnim->GetNode().SetActive(false);
  Player6Poly->Init();

  // The descriptions change places later, so they are paired with their icons now.
  for (int slot = 0; slot < SPSkillHolder->ChildCount(); ++slot) {
    // Icon and description are matched by child index alone, so both holders must list the
    // upgrades in the same order.
    Node& detail = SPSkillDetailHolder->Child(slot);
    m_ExtraSkilObjs.push_back(SPSkillHolder->Child(slot));
    m_ExtraSkilDetailObjs.push_back(detail);
    m_ExtraSkilSubs.push_back(detail.GetBelow<Text>());
  }
  SetActCtrlUI(true);
  // Stored before a touch can move the control; OnJsTouchUp returns it here.
  m_JsStartPos = m_JsTrans->GetNode().LocalPosition();
  UtilBase::ActionUtil::OnLangChanged.Add(*this, [this] { Translate(); });
}

void GameForm::Translate() {
  if (!IsOpen()) return;
  ShowRoundNum(m_Round);
  // The objective is kept as a function, so calling it again builds the title anew. It may be
  // empty, hence the test.
  if (m_Objective) m_RoundTitleTxt->SetText(m_Objective());
  for (const UpgradeType type : kSpecialUpgrades) {
    // ShowSPSkillDetail also activates what it writes, so without this check a language change
    // would reveal hidden descriptions.
    if (m_ExtraSkilDetailObjs.at(SlotOf(type))->IsActive()) ShowSPSkillDetail(type);
  }
}

void GameForm::Open() {
  BaseForm::Open();
  SetActCtrlUI(true);
  m_OuterCtrlHUD->SetActive(true);
  m_JsIner->GetNode().SetActive(true);
  Player6Poly->OnStartGame();
}

void GameForm::Close() {
  BaseForm::Close();
  CloseAllSupUI();
}

void GameForm::CloseAllSupUI() {
  m_HoldUIObj->SetActive(false);
  SetBossUIAct(false);
}

void GameForm::ShowPlayerHP(float hp, float max, bool b) {
  // The bar takes a share, so max must not be 0: 45.5 of 100 sets 0.455 and reads "45.5/100".
  m_PlayerHPSld->SetValue(hp / max, b);
  m_PlayerHPTxt->SetText(FormatFloat(hp) + "/" + ToText(max));
}

std::string GameForm::FormatFloat(float value) {
  // Only values that are already whole lose the decimal: 30 reads "30" and 12.34 reads "12.3", but
  // 2.96 rounds to "3.0".
  return value == std::floor(value) ? std::to_string(std::lround(value))
                                    : fmt::format("{:.1f}", value);
}

void GameForm::ShowPlayerExp(float ex, float allexp) {
  m_PlayerExpSld->SetValue(ex / allexp);
  m_PlayerExpTxt->SetText(ToText(ex) + "/" + ToText(allexp));
}

void GameForm::ShowPlayerLv(int lv) { m_PlayerLvTxt->SetText("Lv:" + ToText(lv)); }

void GameForm::ShowSkillPoint(int p) { m_PlayerSkillPointsTxt->SetText(ToText(p)); }

void GameForm::ShowPlayerAtrbs(const PlayerUpGrdCfg&, const PlayerGameRunningData& run) {
  for (const PlayerAtrbType type : GameMgr::UpgradeableSkills) {
    Player6Poly->SetValue(*run.GetPlayerDataAtrb(type), false);
  }
  ShowSkillPoint(run.PlayerData.SkillPoints);
}

void GameForm::Set6PolyTestValue(PlayerAtrbType type, int value, bool sub) {
  Player6Poly->SetActTestIner(true);
  Player6Poly->SetValue(type, value, true, sub);
}

void GameForm::ShowPlayerHurt() {
  // Hits can come faster than the fade lasts. Ending the old tween keeps two of them from driving
  // the same image, and each hit starts again from full red.
  m_TwnHurt.Kill();
  Image& flash = *m_PlayerHurtImg;
  flash.color = kHurtColor;
  // The cubic ease holds the red at first: halfway through, the alpha is still 0.875.
  m_TwnHurt = TweenValue(flash, flash.color.a, 0, kHurtFadeSeconds).WithEase(Ease::InCubic);
}

void GameForm::SetActSpeedUpImg(bool b) { m_PlayerSpeedImg->GetNode().SetActive(b); }

Vec2 GameForm::ExpUIPos() const { return expUITrans->GetNode().LocalPosition().XY(); }

void GameForm::ShowSPSkils(const OrderedMap<UpgradeType, bool>& taken) {
  for (int slot = 0; slot < std::ssize(m_ExtraSkilObjs); ++slot) {
    const auto type = static_cast<UpgradeType>(kFirstSpecial + slot);
    const bool shown = taken.At(type);
    m_ExtraSkilObjs[slot]->SetActive(shown);
    // Switched off first, so that a description left on by SetSPSkillTest does not stay for an
    // upgrade that was not taken. Those taken come back on in the next step.
    m_ExtraSkilDetailObjs[slot]->SetActive(false);
    if (shown) ShowSPSkillDetail(type);
  }
}

void GameForm::SetSPSkillTest(UpgradeType type) {
  ShowSPSkillDetail(type);
  // This changes the order among the holder's children but not the slot lists, so SlotOf still
  // finds the right description.
  m_ExtraSkilDetailObjs.at(SlotOf(type))->MoveToLast();
}

void GameForm::SetSPSkillTestOff(UpgradeType type) {
  m_ExtraSkilDetailObjs.at(SlotOf(type))->SetActive(false);
}

void GameForm::ShowSPSkillDetail(UpgradeType type) {
  const std::string& key = GameMgr::Instance()->PlayerCfg.ExtraUpgradsDescr.At(type);
  // The text is looked up on every call, which lets Translate refresh it by calling this method
  // again.
  m_ExtraSkilSubs.at(SlotOf(type))->SetText(UtilBase::LangUtil::GetStr(key));
  m_ExtraSkilDetailObjs.at(SlotOf(type))->SetActive(true);
}

void GameForm::SetActCtrlUI(bool b) {
  m_PlayerCtrlUI->SetActive(b);
  // Hiding the holder leaves each description's own switch alone, so ShowSPSkils can prepare them
  // during play and they appear on pausing.
  SPSkillDetailHolder->SetActive(!b);
  SPSkillHolder->SetActive(b);
}

void GameForm::SetActPauseBtn(bool b) { m_PauseBtn->GetNode().SetActive(b); }

void GameForm::IsJSDownHolder(bool b) {
  m_DownIcon->SetActive(b);
  m_UpIcon->SetActive(!b);
}

void GameForm::OnPauseClick() {
  // The pause can be refused, and then no event is sent and the screen stays as it is.
  if (!GameMgr::Instance()->PauseGame()) return;
  QuonMainEntry::Platform->OnEvent(Const::EventName::Pause);
  SetActCtrlUI(false);
  Player6Poly->SetBig();
}

void GameForm::OnJsTouchDown(Vec2 screenPoint) {
  // When the point cannot be converted, the control keeps its place and only its parts change.
  if (Vec2 local; m_TouchAera->ScreenToLocal(screenPoint, *UIMgr::UICam, local)) {
    m_JsTrans->GetNode().SetLocalPosition(Vec3(local));
  }
  m_JsIner->GetNode().SetActive(false);
  // A fresh touch has no direction yet, so the arrow waits for OnJsMove.
  m_JsArrow->GetNode().SetActive(false);
}

void GameForm::OnJsTouchUp() {
  m_JsIner->GetNode().SetActive(true);
  m_JsArrow->GetNode().SetActive(false);
  m_JsTrans->GetNode().SetLocalPosition(m_JsStartPos);
}

void GameForm::OnJsMove(Vec2 direction, Vec2 thumb) {
  Node& arrow = m_JsArrow->GetNode();
  arrow.SetActive(true);
  // Only the rotation snaps to four directions; the position follows the thumb as given.
  arrow.SetLocalRotation(Quat::AboutZ(SnappedAngle(direction)));
  arrow.SetLocalPosition(Vec3(thumb));
}

}  // namespace ringfall
