/*
 * Runs the shop's list of upgrade panels, its red dots and the effect of a purchase. InitForm
 * gives each panel its skill, and the panel chosen last is remembered for the next visit.
 * ActiveUpgradeAnim stores the buyer's callback and starts a clip, whose events come back through
 * OnAnimEvent to change the number and finally run the callback.
 */
#include "ui/forms/shop_form.h"

#include <algorithm>

#include "battle/rounds/game_mgr.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/to_text.h"
#include "ui/forms/home_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/upgrade_panel.h"

namespace ringfall {
namespace {

constexpr float kScrollSeconds = 0.2f;

bool IsNamed(const UpgradePanel& panel, const std::vector<std::string>& names) {
  return std::ranges::count(names, ToString(panel.Type())) > 0;
}

}  // namespace

void ShopForm::InitForm() {
  BaseForm::InitForm();
  for (UpgradePanel* panel : m_PanelsScroll->content->GetNode().GetAllBelow<UpgradePanel>()) {
    // The size is read before the panel is added, so the first panel gets entry 0. More panels
    // than skills would make at() throw.
    panel->InitState(GameMgr::UpgradeableSkills.at(m_Panels.size()));
    m_Panels.emplace_back(panel);
  }
  m_Helper->OnAnimEvent.Set(*this, [this](const std::string& e) { OnAnimEvent(e); });
  m_UpAnim->GetNode().SetActive(false);
}

void ShopForm::Open() {
  BaseForm::Open();
  SoundMgr::Instance()->SetBGMState(SoundMgr::BGMType::LvUp);
  if (std::exchange(isFirst, false)) {
    m_Panels.front()->OnTogClick(true);
  } else {
    m_Panels.at(m_CurPID)->ResetPanelAnim();
  }
  for (const auto& panel : m_Panels) panel->SetActRedDot(false);
}

void ShopForm::Open(const std::vector<std::string>& typs) {
  Open();
  // Must follow Open(), which turns every dot off.
  for (const auto& panel : m_Panels) panel->SetActRedDot(IsNamed(*panel, typs));
}

void ShopForm::BackHome() {
  Close();
  SoundMgr::Instance()->SetBGMState(SoundMgr::BGMType::None);
  UIMgr::HomeForm->Open();
}

void ShopForm::ShowFirstPanel() {
  m_Panels.front()->GetNode().Get<Toggle>().SetOn(true);
  MoveScrollTo(0);
}

void ShopForm::MoveScrollTo(float f) { m_PanelsScroll->ScrollTo(f, kScrollSeconds); }

void ShopForm::ActiveUpgradeAnim(Vec3 pos, int lv, std::function<void()> onAnimOver) {
  m_UpAnim->GetNode().SetActive(true);
  m_UpAnim->Play();
  tmplv = lv;
  m_TxtHolder->SetPosition(pos);
  m_AnimTxt->SetText(ToText(lv));
  tmpAction = std::move(onAnimOver);
  SoundMgr::Instance()->SetMainVolume(0);
  SoundMgr::Instance()->PlaySound("UPGRADE");
}

void ShopForm::OnAnimEvent(const std::string& e) {
  if (e == kNumberEvent) {
    // A threshold of 5 starts as 5 and turns into 4 here.
    m_AnimTxt->SetText(ToText(tmplv - 1));
  } else if (e == kOverEvent) {
    m_UpAnim->GetNode().SetActive(false);
    // Emptied before it runs, so that the callback may start another effect without losing the new
    // one's callback.
    if (const auto action = std::exchange(tmpAction, nullptr)) action();
    SoundMgr::Instance()->SetMainVolume(1);
  }
}

void ShopForm::OnUpgradeComplet() {
  std::vector<std::string> affordable;
  GameMgr::Instance()->ChackHaveCoinToUpgrade(affordable);
  for (const auto& panel : m_Panels) {
    // Only turns dots off: a panel that had none gets none now.
    if (!IsNamed(*panel, affordable)) panel->SetActRedDot(false);
  }
  m_Panels.at(m_CurPID)->SetActRedDot(false);
}

}  // namespace ringfall
