/*
 * Lets a card be selected, bought and locked. The first click previews the change and selects the
 * card, a second one buys it. Cards without upgrade data are the healing kind and take their own
 * path through the same two clicks. A purchase ends in OnSelectComplet, whose event makes the form
 * deal again. An upgrade card that is too dear offers a lock instead, which keeps its offer
 * through later deals, or on the second click a skill point for an advert. The cost icon, the lock
 * state and the open offer are shared by all cards.
 */
#include "ui/widgets/card_btn.h"

#include <cstdlib>
#include <utility>

#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "battle/tutorial/game_guide_mgr.h"
#include "engine/animation/state_machine.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/quon_main_entry.h"
#include "foundation/util_base.h"
#include "ui/forms/game_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/exp_fly_item.h"
#include "ui/widgets/msg_chack_box.h"
#include "ui/widgets/msg_pop.h"
#include "ui/widgets/player_atrb6_poly.h"

namespace ringfall {
namespace {

namespace EventName = Const::EventName;
using UtilBase::ColorUtil::TryParseHtmlString;
using UtilBase::LangUtil::GetStr;

constexpr char kSingleColor[] = "4C9FFF";
constexpr char kTradeOffColor[] = "FF4CCB";
constexpr int kCardCost = 1;
constexpr int kSpecialCost = 2;
// Where the cost icon lands, from the card's centre.
constexpr Vec3 kRowCostOffset{-410, 0};
constexpr Vec3 kHealCostOffset{0, -100};
constexpr char kTooFewPoints[] = "技能点不足!";

GameMgr& Game() { return *GameMgr::Instance(); }
PlayerAtrb6Poly& Chart() { return *UIMgr::GameForm->Player6Poly; }
int LevelOf(PlayerAtrbType type) {
  return Game().CurPlayerObj().PGRData().GetPlayerDataAtrb(type)->Lv;
}

// While `step` is on screen, tells the tutorial where its next step points.
void AimTutorialAt(int step, UiRect& target) {
  GameGuideMgr& guide = *GameGuideMgr::Instance();
  // GuideStep is already one ahead of the step on screen: while step 3 shows, it holds 4.
  if (guide.IsGuiding && GameGuideMgr::GuideStep == step + 1) guide.NextGuideRect = target;
}

}  // namespace

const ResetOnRestart CardBtn::kReset{LockSelected, s_OfferOpen};

void CardBtn::OnCreate() {
  m_Btn->onClick.Add(*this, [this] { m_Data ? OnBtnOnceClick() : OnHealBtnOnceClick(); });
}

void CardBtn::OnEnable() {
  if (m_LockTog) {
    m_LockTog->GetNode().SetActive(m_Locked);
    if (m_Locked) {
      m_LockTog->interactable = false;
    } else {
      // Finishes the release of a lock that a new game dropped.
      m_LockTog->SetOn(false);
    }
  }
  clickTimes = 0;
  // Taken once and kept, because the game stores it with a locked offer.
  if (m_ID < 0) m_ID = GetNode().SiblingIndex();
}

bool CardBtn::CanPay() const { return Game().GetPlayerSPs() >= m_NeedSPs; }

bool CardBtn::IsGainMaxed() const {
  // The first change is the gain, the second, if there is one, the loss.
  return m_Data && !IsSpecial(m_Data->UpType) &&
         LevelOf(m_Data->PlayerAtrbUpgrade.front().Type) >= Const::SkillMaxLv;
}

bool CardBtn::IsLossTooDeep() const {
  if (!m_Data || m_Data->UpType != UpgradeType::Muti) return false;
  const auto& [type, num] = m_Data->PlayerAtrbUpgrade.at(1);
  // With level 2, a loss of 3 is too deep, while a loss of 2 is allowed and leads to level 0.
  return LevelOf(type) < std::abs(num);
}

// --- Faces ---

void CardBtn::SetUpgradeData(const UpgradeData& data) {
  // A locked card ignores the deal and so keeps its old offer.
  if (m_Locked) return;
  Fill(data, kCardCost);
  const auto& changes = data.PlayerAtrbUpgrade;
  std::string text;
  for (const auto& [type, num] : changes) {
    const std::string name = GetStr(Game().GetSkillSubCfg(type).SkillSub);
    // A gain of 2 reads "name +2". A loss of 1 goes on a line of its own as "name -1", with the
    // minus coming from the number itself.
    text += (num >= 1 ? name + " +" : "\n" + name + " ") + ToText(num);
  }
  m_Txt->SetText(text);

  const bool tradeOff = data.UpType == UpgradeType::Muti;
  m_Img->color = TryParseHtmlString(tradeOff ? kTradeOffColor : kSingleColor);
  m_Skillicon->sprite = Game().GetSkillSubCfg(changes.at(0).Type).SkillIcon;
  if (tradeOff) m_SubSkillicon->sprite = Game().GetSkillSubCfg(changes.at(1).Type).SkillIcon;
}

void CardBtn::SetExtraUpgrade(const UpgradeData& data) {
  if (m_Locked) return;
  Fill(data, kSpecialCost);
  m_Txt->SetText(GetStr(Game().PlayerCfg.ExtraUpgradsDescr.At(data.UpType)));
  m_Img->color = TryParseHtmlString(Const::PlayerRedColor);
}

void CardBtn::Fill(const UpgradeData& data, int cost) {
  m_Data = data;
  m_NeedSPs = cost;
  clickTimes = 0;
  // A new offer starts unlocked; the toggle returns if the player selects the card without enough
  // points.
  m_LockTog->GetNode().SetActive(false);
  m_SPTxt->GetNode().SetActive(IsSpecial(data.UpType));
  m_Skillicon->GetNode().SetActive(!IsSpecial(data.UpType));
  m_SubSkillHolder->SetActive(data.UpType == UpgradeType::Muti);
}

// Does not set m_Data, whose absence is what sends the clicks on this card to the healing path.
void CardBtn::SetHealPlayer(float hp) {
  m_HealHP = hp;
  m_NeedSPs = kCardCost;
  m_Txt->SetText("+" + ToText(hp));
}

// --- Selecting ---

void CardBtn::OnBtnOnceClick() {
  UIMgr::RandomCardsForm->SetAllCardsUnSelect(*this);
  AimTutorialAt(kGuideSelectCard, GetNode().Get<UiRect>());
  // Has to follow SetAllCardsUnSelect, which ends the previous preview and would wipe this one.
  Preview();
  if (IsSelected()) return OnBtnTwiceClick();

  Select();
  if (CanPay()) {
    SetExpFly(CostPosition(kRowCostOffset));
    expitem->SetX2Act(IsSpecial(m_Data->UpType));
    m_LockTog->GetNode().SetActive(false);
  } else {
    Log::Info(kTooFewPoints);
    m_LockTog->SetEnabled(true);
    SetLockTog();
    // The icon may still sit on the card selected before.
    DesFlyExpItem();
  }
}

void CardBtn::OnHealBtnOnceClick() {
  UIMgr::RandomCardsForm->SetAllCardsUnSelect(*this);
  if (IsSelected()) return OnHealTwiceClick();
  Select();
  if (CanPay()) SetExpFly(CostPosition(kHealCostOffset));
}

void CardBtn::Preview() const {
  if (IsSpecial(m_Data->UpType)) return UIMgr::GameForm->SetSPSkillTest(m_Data->UpType);
  for (const auto& [type, num] : m_Data->PlayerAtrbUpgrade) {
    // The chart gets the resulting level, not the change: level 3 with a loss of 1 is drawn as 2.
    UIMgr::GameForm->Set6PolyTestValue(type, LevelOf(type) + num, num < 0);
  }
}

void CardBtn::Select() {
  SoundMgr::Instance()->PlaySound("BTN");
  Animate("Selected");
  clickTimes = 1;
}

void CardBtn::SetClick0() {
  if (IsSelected()) {
    clickTimes = 0;
    Animate("DeSelect");
    if (m_Data && IsSpecial(m_Data->UpType)) UIMgr::GameForm->SetSPSkillTestOff(m_Data->UpType);
  }
  if (!m_LockTog) return;
  m_LockTog->GetNode().SetActive(m_Locked);
  if (m_Locked) m_LockTog->SetEnabled(false);
}

void CardBtn::Animate(std::string_view trigger) const {
  m_Btn->GetNode().Get<StateMachine>().Trigger(trigger);
}

Vec3 CardBtn::CostPosition(Vec3 offset) const {
  // Adding the row's position gives the point in the space of the row's parent, as long as the row
  // is neither scaled nor rotated.
  return GetNode().LocalPosition() + GetNode().Parent()->LocalPosition() + offset;
}

void CardBtn::SetExpFly(Vec3 pos) {
  // An icon already out moves on from the last card instead of starting again at the experience
  // display.
  if (expitem.IsAlive()) return expitem->FlyTo(pos.XY());
  expitem = Game().ShowUpgreadExpFly(Vec3(UIMgr::GameForm->ExpUIPos()), pos);
}

void CardBtn::DesFlyExpItem() {
  if (expitem) expitem->GetNode().Destroy();
  expitem = {};
}

// --- Buying ---

bool CardBtn::CanPayElseOffer() const {
  if (CanPay()) return true;
  Log::Info(kTooFewPoints);
  ShowNoSPChackBox();
  return false;
}

void CardBtn::OnBtnTwiceClick() {
  if (CanPayElseOffer()) IsSpecial(m_Data->UpType) ? TakeSpecialUpgrade() : TakeAttributes();
}

void CardBtn::TakeSpecialUpgrade() {
  // A refusal leads to the advert offer, and nothing is reported as bought.
  if (!Game().CurPlayerObj().ChackSPUpgrade(*m_Data)) {
    Log::Info("需要两个技能点 不够!");
    return ShowNoSPChackBox();
  }
  QuonMainEntry::Platform->OnEvent(EventName::SkillUpSP, m_Data->UpType);
  OnSelectComplet();
}

void CardBtn::TakeAttributes() {
  if (IsGainMaxed()) return Log::Info("超了");
  if (IsLossTooDeep()) return Log::Info("不能选!");

  // This refers into m_Data, so everything that reads it must come before OnSelectComplet, whose
  // new deal overwrites that data.
  const auto& changes = m_Data->PlayerAtrbUpgrade;
  Game().CurPlayerObj().UsePoints(changes);
  if (m_Data->UpType == UpgradeType::Muti) {
    QuonMainEntry::Platform->OnEvent(EventName::SkillUp2, changes[0].Type, changes[1].Type);
  } else {
    QuonMainEntry::Platform->OnEvent(EventName::SkillUp1, changes[0].Type);
  }
  AimTutorialAt(kGuideBuyCard, Chart().GetBtnRect(changes[0].Type));
  OnSelectComplet();
}

void CardBtn::OnHealTwiceClick() {
  if (!CanPayElseOffer()) return;
  Game().CurPlayerObj().UsePointHeal(m_HealHP);
  QuonMainEntry::Platform->OnEvent(EventName::UseSkillHeal);
  OnSelectComplet();
}

void CardBtn::OnSelectComplet() {
  SoundMgr::Instance()->PlaySound("LVUP");
  clickTimes = 0;
  DesFlyExpItem();
  Animate("DeSelect");
  Chart().SetAllTest();
  Chart().SetActTestIner(false);
  // The lock must be gone before the event below, since a locked card would ignore the new deal
  // and go on offering what was just bought. The listener is dropped first so that SetOn does not
  // call it.
  if (m_Locked) {
    m_LockTog->onChanged.Clear();
    m_LockTog->GetNode().SetActive(false);
    m_LockTog->SetOn(false);
    m_Locked = LockSelected = false;
    Game().SetLockedData(std::nullopt, -1);
  }
  UtilBase::ActionUtil::OnPlayerSelectCard();
}

// --- The lock ---

void CardBtn::SetLockTog() {
  // One lock at a time: while any card holds it, no other gets a toggle.
  if (LockSelected) return;
  m_LockTog->interactable = true;
  m_LockTog->GetNode().SetActive(true);
  m_TogBG->GetNode().SetActive(true);
  // Clearing first keeps SetOn silent and leaves just one listener, however often the card is
  // selected.
  m_LockTog->onChanged.Clear();
  m_LockTog->SetOn(false);
  m_LockTog->onChanged.Add(*this, [this](bool on) { SetLockThisData(on); });
}

void CardBtn::SetLockThisData(bool isLock) {
  m_Locked = LockSelected = isLock;
  m_TogBG->GetNode().SetActive(!isLock);
  if (!isLock) return Game().SetLockedData(std::nullopt, -1);
  QuonMainEntry::Platform->OnEvent(EventName::UseLock);
  // The slot goes along with the offer; -1 and no data stand for no lock.
  Game().SetLockedData(m_Data, m_ID);
}

// --- A skill point for an advert ---

void CardBtn::ShowNoSPChackBox() {
  SoundMgr::Instance()->PlaySound("BTN");
  QuonMainEntry::Platform->OnEvent(EventName::NoSkp_Show);
  // Tells the advert's reply whether the box is still this offer. Declining clears it.
  s_OfferOpen = true;
  MsgChackBox::ShowAddSkillPoint(ADToGetSPs, [] {
    s_OfferOpen = false;
    QuonMainEntry::Platform->OnEvent(EventName::NoSkp_Cancle_Click);
  });
}

void CardBtn::ADToGetSPs() {
  QuonMainEntry::Platform->OnEvent(EventName::NoSkp_Yes_Click);
  QuonMainEntry::Platform->ShowAd(AdsType::AT_RewardVideo, "RV_SkillPoint", OnSkillPointAdResult);
}

// The reply may come after the player has dismissed the offer. By then the game may be over, or
// the box may be asking something else, such as whether to revive.
void CardBtn::OnSkillPointAdResult(int, CallBackStatus status) {
  if (status != CallBackStatus::CALL_SUCCESS) {
    MsgPop::Show(GetStr("ADLoadingKEY"));
    return;
  }
  if (!UIMgr::GameForm->IsOpen()) return;
  // The point is granted even when the offer has been dismissed; only the closing of the box
  // depends on that.
  Game().CurPlayerObj().AddSkillPoint(Const::ADGetSkp);
  QuonMainEntry::Platform->OnEvent(EventName::NoSkp_Secces);
  if (std::exchange(s_OfferOpen, false)) UtilBase::ActionUtil::OnChackBoxOff();
}

}  // namespace ringfall
