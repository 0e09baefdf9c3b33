/*
 * Runs one attribute's panel in the shop, from opening it and choosing a passive level to paying
 * for a lower unlock level. InitState comes first, as it sets the type by which the profile and
 * the configuration are read. Selecting a level only starts a clip, whose event then refreshes the
 * texts through OnAnimEvent while the panel is open. A purchase passes through a question box and
 * an effect before OnUpLvSeccuss pays, and a player short of coins is offered an advertisement
 * instead.
 */
#include "ui/widgets/upgrade_panel.h"

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "engine/time/tweens.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/quon_main_entry.h"
#include "foundation/util_base.h"
#include "ui/forms/player_assets_form.h"
#include "ui/forms/shop_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/msg_chack_box.h"
#include "ui/widgets/msg_pop.h"

namespace ringfall {
namespace {

using UtilBase::LangUtil::GetStr;

constexpr float kMarkerSeconds = 0.2f;
constexpr int kTopLevel = UpgradePanel::kLevels - 1;
constexpr float kLastPanel = GameMgr::UpgradeableSkills.size() - 1;

void Report(const char* event) { QuonMainEntry::Platform->OnEventBase(event); }

}  // namespace

void UpgradePanel::InitState(PlayerAtrbType typ) {
  m_Anim = GetNode().Get<ClipPlayer>();
  m_Tog = GetNode().Get<Toggle>();
  m_Tog->onChanged.Add(*this, [this](bool b) { OnTogClick(b); });
  m_IsOn = false;
  // Set before SetBtnPos and OnLangChanges below, which look up levels and names by it.
  m_Type = typ;

  const GameCfg::SkillSubCfg& cfg = GameMgr::Instance()->GetSkillSubCfg(typ);
  m_Icon->sprite = cfg.SkillIcon;
  m_SkillSubs = cfg.PassiveSkillSubs;
  m_CurSelectID = 0;
  SetBtnPos();
  OnLangChanges();

  m_GetBetterBtn->onClick.Add(*this, [this] { OnBetterBtnClick(); });
  for (int id = 0; id < kLevels; ++id) {
    m_SkTogPtcs[id] = m_SkTogs[id]->GetNode().GetBelow<ParticleEmitter>();
    m_SkTogs[id]->onChanged.Add(*this, [this, id](bool b) { OnSelectSkBtnClick(b, id); });
  }
  UtilBase::ActionUtil::OnLangChanged.Add(*this, [this] { OnLangChanges(); });
}

int UpgradePanel::GetIntensify(int id) const {
  return PlayerServers::Init().GetPlayerAtrbIntensify(m_Type).at(id);
}

bool UpgradePanel::IsForSale(int id) const {
  // The top level, id 2, is not sold at all; the others are sold while they stand above their
  // limit. With a limit of 3, a level at 4 can still move down and one at 3 cannot.
  return id != kTopLevel && GetIntensify(id) > Const::IntensifyLimit.at(id);
}

int UpgradePanel::PriceOf(int id) const {
  // The cost goes by the attribute level at which the passive level unlocks now, before the step
  // down.
  return GameMgr::Instance()->GameCfg.CoinCosts.At(GetIntensify(id));
}

void UpgradePanel::SetBtnPos() {
  for (int id = 0; id < kLevels; ++id) {
    const int level = GetIntensify(id);
    // A level that unlocks at 5 stands at 5 * 66 = 330 units.
    m_SkTogs[id]->GetNode().Get<UiRect>().SetAnchoredPosition(Vec2(level * OneGrid, 0));
    m_SkBtnTxts[id]->SetText(ToText(level));
  }
  // The marker takes its goal from the selected button, so the buttons are placed first.
  MoveMarker();
}

void UpgradePanel::MoveMarker() {
  const float x = m_SkTogs[m_CurSelectID]->GetNode().LocalPosition().x;
  MoveLocalXTo(m_Arr->GetNode(), x, kMarkerSeconds);
}

void UpgradePanel::SetTxts(int id) {
  m_SkTitle->SetText(GetStr("UnlockedSubKEY", GetIntensify(id)));
  m_SkTxt1->SetText(GetStr("DefeatEnsKEY", GetStr(m_SkillSubs.at(id))));
  m_GetBetterBtn->GetNode().SetActive(IsForSale(id));
  if (IsForSale(id)) {
    // For a level that is not for sale m_CurCost keeps its old number, so IsForSale has to be
    // tested before it is used.
    SetCurCost(PriceOf(id));
    // Names the level that a purchase would lead to: 4 for one that unlocks at 5.
    m_SkTxt2->SetText(GetStr("AheadKEY", GetIntensify(id) - 1));
  } else {
    m_SkTxt2->SetText(GetStr(id == kTopLevel ? "NuUpgradeKEY" : "MaximumLevelKEY"));
  }
}

void UpgradePanel::SetCurCost(int num) {
  m_CurCost = num;
  m_CoinNum->SetText(ToText(num));
}

void UpgradePanel::OnLangChanges() {
  m_SkName->SetText(GetStr(GameMgr::Instance()->GetSkillSubCfg(m_Type).SkillName));
  SetTxts(m_CurSelectID);
}

void UpgradePanel::OnTogClick(bool b) {
  if (b == m_IsOn) return;
  if (b) {
    const int index = GetNode().SiblingIndex();
    m_Anim->Play(Const::Anim::UpgradePanelOpen);
    // The scroll position runs from 0 to 1 over the panels, so with six of them the one at index 2
    // gives 2 / 5 = 0.4.
    UIMgr::ShopForm->MoveScrollTo(static_cast<float>(index) / kLastPanel);
    // Listened to only while this panel is open, and added before ResetPanelAnim plays the clip
    // that sends the event.
    m_Helper->OnAnimEvent.Add(*this, [this](const std::string& s) { OnAnimEvent(s); });
    SoundMgr::Instance()->PlaySound("BTN");
    ResetPanelAnim();
    UIMgr::ShopForm->m_CurPID = index;
  } else {
    m_Anim->Play(Const::Anim::UpgradePanelClose);
    m_Helper->OnAnimEvent.Remove(*this);
  }
  m_IsOn = b;
}

// A panel that is hidden half open plays its clip again when the shop is next shown.
void UpgradePanel::OnDisable() {
  // The handle is empty until InitState has run.
  if (m_Anim && m_Anim->IsPlaying()) m_Anim->Play(m_Anim->CurrentClip());
}

void UpgradePanel::OnSelectSkBtnClick(bool b, int id) {
  // A toggle that is switched off reports here as well, and only the one switched on counts.
  if (!b || id == m_CurSelectID) return;
  SoundMgr::Instance()->PlaySound("BTN");
  m_SkTogPtcs.at(id)->Play();
  m_CurSelectID = id;
  ResetPanelAnim();
  MoveMarker();
  ReportLevel(Const::EventName::UpgradeSkill_Click, id);
}

void UpgradePanel::OnBetterBtnClick() {
  // Just after a new selection the button and the price are still the previous level's.
  SetTxts(m_CurSelectID);
  if (!IsForSale(m_CurSelectID)) return;
  if (PlayerServers::Init().Data.CoinNum < m_CurCost) {
    Report(Const::EventName::NoCoin_Show);
    MsgChackBox::ShowAddCoin(ADToGetCoins, [] { Report(Const::EventName::NoCoin_Cancle_Click); });
    return;
  }
  // Kept apart from the selection, so that the effect and the payment concern the level named in
  // the question.
  m_OfferedID = m_CurSelectID;
  MsgChackBox::Show(
      GetStr("AheadKEY", GetIntensify(m_OfferedID) - 1) + "?", [this] { ShowUpLvSeccussAnim(); },
      {}, GetStr("YesKEY"), GetStr("NoKEY"), /*selfDes=*/true, /*isAd=*/false);
}

void UpgradePanel::ShowUpLvSeccussAnim() {
  UIMgr::ShopForm->ActiveUpgradeAnim(m_SkTogs[m_OfferedID]->GetNode().Position(),
                                     GetIntensify(m_OfferedID), [this] { OnUpLvSeccuss(); });
}

// The coins were tested when the player was asked, and nothing can spend them during the effect.
void UpgradePanel::OnUpLvSeccuss() {
  // The sale and the price are worked out again from the profile, and a refused purchase leaves
  // the panel as it was.
  if (!IsForSale(m_OfferedID)) return;
  const int price = PriceOf(m_OfferedID);
  if (!PlayerServers::Init().BuyPlayerAtrbIntensify(m_Type, m_OfferedID, price)) return;
  UIMgr::PlayerAssetsForm->SetCoinNum();
  MsgPop::Show(GetStr("UpgradeSUCCESSKEY"));
  // The buttons and texts are read anew from the profile, so they follow the purchase.
  SetBtnPos();
  SetTxts(m_CurSelectID);
  ResetPanelAnim();
  // Sent after the purchase, so the level reported is the one the profile holds now.
  ReportLevel(Const::EventName::UpgradeSkill_Seccus, m_OfferedID);
  UIMgr::ShopForm->OnUpgradeComplet();
}

void UpgradePanel::ReportLevel(const char* event, int id) const {
  QuonMainEntry::Platform->ParamEvent(event, "Skill", m_Type, "Level", GetIntensify(id));
}

void UpgradePanel::ADToGetCoins() {
  Report(Const::EventName::NoCoin_Yes_Click);
  QuonMainEntry::Platform->ShowAd(AdsType::AT_RewardVideo, "RV_Coin", OnCoinAdResult);
}

// Being static, it needs no panel to be there when the reply comes. Any status but success brings
// a message and no coins.
void UpgradePanel::OnCoinAdResult(int /*type*/, CallBackStatus status) {
  if (status != CallBackStatus::CALL_SUCCESS) {
    MsgPop::Show(GetStr("ADLoadingKEY"));
    return;
  }
  PlayerServers::Init().AddCoin(Const::ADGetCoin);
  Report(Const::EventName::NoCoin_Secces);
  UIMgr::PlayerAssetsForm->ShowAddCoinAnim(false);
  // Outside the shop the box holds some other offer, which a late reply must not dismiss.
  if (UIMgr::ShopForm->IsOpen()) UtilBase::ActionUtil::OnChackBoxOff();
}

}  // namespace ringfall
