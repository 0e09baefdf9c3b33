/*
 * Runs the screen shown between games and the ways out of it. Opening it brings up the coin
 * counter, sets the resume button from the save data, gives one button the focus, starts the shop
 * lesson if it is due and last decides on the red dot. The buttons then lead to a game, the shop
 * or the settings, and each of these ways out closes this form. The red dot's result is kept in
 * fields, so that the shop can be told which upgrades it stood for.
 */
#include "ui/forms/home_form.h"

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "battle/tutorial/game_guide_mgr.h"
#include "foundation/quon_main_entry.h"
#include "foundation/util_base.h"
#include "ui/forms/guide_form.h"
#include "ui/forms/player_assets_form.h"
#include "ui/forms/setting_form.h"
#include "ui/forms/shop_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/msg_chack_box.h"

namespace ringfall {
namespace {

using UtilBase::LangUtil::GetStr;

constexpr float kLessonDelay = 0.56f;
// The entry of the price table that a player too poor for the shop lesson is given.
constexpr int kLessonPriceKey = 5;

}  // namespace

void HomeForm::InitForm() {
  BaseForm::InitForm();
  m_RedDotClicked = false;
  UtilBase::ActionUtil::OnLangChanged.Add(*this, [this] { TrySetResumeTxt(); });
}

void HomeForm::Open() {
  BaseForm::Open();
  UIMgr::PlayerAssetsForm->Open();
  UIMgr::PlayerAssetsForm->SetCoinNum();
  TrySetResumeTxt();
  // Has to follow TrySetResumeTxt, which would show the button again, and come before the focus is
  // set, which goes to the resume button only if it is active.
  if (GameMgr::Instance()->TestMode) BtnResume->GetNode().SetActive(false);
  (BtnResume->GetNode().IsActive() ? BtnResume : BtnStart)->Select();
  if (PlayerServers::Init().IsP3GuideNotShow()) StartShopLesson();
  RefreshRedDot();
}

void HomeForm::StartShopLesson() {
  DelayP3Guide();
  PlayerServers& profile = PlayerServers::Init();
  const int price = GameMgr::Instance()->GameCfg.CoinCosts.At(kLessonPriceKey);
  // The whole price is added, not the shortfall: with 30 coins and a price of 100 the player ends
  // up with 130.
  if (profile.Data.CoinNum >= price) return;
  profile.AddCoin(price);
  UIMgr::PlayerAssetsForm->SetCoinNum();
}

void HomeForm::RefreshRedDot() {
  std::vector<std::string> names;
  m_CanUpgrade = !m_RedDotClicked && GameMgr::Instance()->ChackHaveCoinToUpgrade(names);
  // The old names stay when there is nothing to buy, so read them only while m_CanUpgrade is set.
  if (m_CanUpgrade) m_CanUpgradeTypes = std::move(names);
  m_RedDot->SetActive(m_CanUpgrade);
}

void HomeForm::TrySetResumeTxt() {
  GameMgr& game = *GameMgr::Instance();
  const bool saved = game.HasSaveData();
  BtnResume->GetNode().SetActive(saved);
  // A saved GameRound of 4 is shown as round 5.
  if (saved) SetResumeLvTxt(game.AutoSaveData.GameRound + 1, game.AutoSaveData.PData.Level);
}

void HomeForm::SetResumeLvTxt(int round, int lv) {
  m_LvTxt->SetText(GetStr("ContinueInfoKEY", round, lv));
}

void HomeForm::OnStartGameBtnClick() {
  if (GameMgr::Instance()->HasSaveData()) {
    MsgChackBox::Show(
        GetStr("HaveSaveKEY"), [this] { StartGame(); }, {}, GetStr("YesKEY"), GetStr("NoKEY"),
        /*selfDes=*/true, /*isAd=*/false);
  } else {
    StartGame();
  }
  // Counts the click itself, whatever the player answers in the box.
  QuonMainEntry::Platform->OnEvent(Const::EventName::GameStart_Click);
}

void HomeForm::StartGame() {
  GameMgr::Instance()->NewGame();
  UIMgr::PlayerAssetsForm->Close();
  Close();
}

void HomeForm::ResumeGame() {
  GameMgr::Instance()->ResumeGame();
  UIMgr::PlayerAssetsForm->Close();
  QuonMainEntry::Platform->OnEvent(Const::EventName::GameContinue_Click);
  Close();
}

// The coin counter is left open here, unlike when a game starts, because the shop shows it too.
void HomeForm::OpenShopForm() {
  if (!m_RedDotClicked && m_CanUpgrade) {
    m_RedDotClicked = true;
    UIMgr::ShopForm->Open(m_CanUpgradeTypes);
  } else {
    UIMgr::ShopForm->Open();
  }
  QuonMainEntry::Platform->OnEvent(Const::EventName::Upgrade_Click);
  Close();
}

void HomeForm::OpenSettingForm() {
  UIMgr::SettingForm->m_BackToForm = this;
  UIMgr::SettingForm->Open();
  QuonMainEntry::Platform->OnEvent(Const::EventName::Setting_Click);
  Close();
}

Task HomeForm::OverBackHome(bool seeAD) {
  UIMgr::PlayerAssetsForm->Open();
  co_await UIMgr::PlayerAssetsForm->ShowAddCoinAnim(seeAD);
  // A player who has already seen an advert for the coins is spared this one.
  if (!seeAD) QuonMainEntry::Platform->ShowAd(AdsType::AT_Interstitial, "In_BackHome");
  Open();
}

Task HomeForm::DelayP3Guide() {
  // The player must still be here when the lesson begins. Its first step lifts the block.
  UIMgr::GuideForm->BlockInput(true);
  co_await Delay(kLessonDelay);
  UIMgr::GuideForm->Open();
  GameGuideMgr::Instance()->SetStep(PlayerServers::Init().Data.GuideStep);
  GameGuideMgr::Instance()->ShowNextStep(BtnIntensify->GetNode().Get<UiRect>());
}

}  // namespace ringfall
