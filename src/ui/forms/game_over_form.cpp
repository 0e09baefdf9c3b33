/*
 * Shows a finished game's results on two pages and pays its coins. Opening with the records fills
 * the first page value by value and then offers the button to the second, whose clip calls back
 * through OnAnimEvent to sum the reward and bring up the buttons. Leaving, with or without an
 * advert, ends in PayAndLeave, while PayOnQuit covers an exit before that. Both go through Pay,
 * where a flag lets one payment through for each game.
 */
#include "ui/forms/game_over_form.h"

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "engine/time/tweens.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/extenstion.h"
#include "foundation/quon_main_entry.h"
#include "foundation/util_base.h"
#include "ui/forms/home_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/msg_pop.h"

namespace ringfall {
namespace {

using Extenstion::NumbersDOText;
using UtilBase::LangUtil::GetStr;

constexpr float kOpeningSeconds = 3;
constexpr float kCountSeconds = 0.3f;
constexpr float kBeatSeconds = 0.2f;
constexpr float kUnmuffleSeconds = 0.6f;
constexpr int kAdvertFactor = 2;

// The callback refers to the text itself, which therefore has to outlive the tween.
Tween Scramble(Text& text, int64_t value) {
  return ScrambleDigits(
      text, [&text](std::string shown) { text.SetText(std::move(shown)); }, ToText(value),
      kCountSeconds);
}

}  // namespace

Task GameOverForm::Open(PlayerRecord record, PlayerRecord best) {
  Open();
  // The flag and the three numbers are set before the first wait, so that PayOnQuit can pay the
  // full reward even while the page is still counting up.
  m_Paid = false;
  round = record.RoundNum;
  skps = record.SkillPs;
  lv = record.PlayerLv;
  co_await Delay(kOpeningSeconds);

  // Each count is awaited so that the values come one after another. The button appears after
  // about 3 + 4 × 0.3 + 5 × 0.2 = 5.2 seconds.
  co_await NumbersDOText(*m_SKPointsTxt[0], skps, kCountSeconds);
  co_await Delay(kBeatSeconds);
  co_await NumbersDOText(*m_RoundTxt[0], round, kCountSeconds);
  co_await Delay(kBeatSeconds);
  co_await NumbersDOText(*m_PlayerLvTxt[0], lv, kCountSeconds);
  co_await Delay(kBeatSeconds);
  Tween scramble = Scramble(*m_ALLExpTxt[0], record.Exp);
  co_await Completion(scramble);
  co_await Delay(kBeatSeconds);

  m_SKPointsTxt[1]->SetText(GetStr("BestKEY", best.SkillPs));
  m_RoundTxt[1]->SetText(GetStr("BestKEY", best.RoundNum));
  m_PlayerLvTxt[1]->SetText(GetStr("BestKEY", best.PlayerLv));
  m_ALLExpTxt[1]->SetText(GetStr("BestKEY", best.Exp));
  co_await Delay(kBeatSeconds);

  m_BestObjs[0]->SetActive(record.IsSkPBest);
  m_BestObjs[1]->SetActive(record.IsRoundBest);
  m_BestObjs[2]->SetActive(record.IsPlayerLvBest);
  m_BestObjs[3]->SetActive(record.IsExpBest);
  // Comes last because OnNextClick copies the first page's texts as they stand, and an earlier
  // click would carry over unfinished numbers.
  SetActNextBtn(true);
}

void GameOverForm::Open() {
  BaseForm::Open();
  // Close cancelled the last visit's source for good, so each visit needs a new one.
  m_Visit = {};
  m_OpenAnim->Play();
  m_BtnsHolder->SetActive(false);
  m_RecHolder->SetActive(true);
  m_FAAnim->GetNode().SetActive(false);
  SetActNextBtn(false);
  for (const RecordTexts& texts : {m_SKPointsTxt, m_RoundTxt, m_PlayerLvTxt, m_ALLExpTxt}) {
    for (const Handle<Text>& text : texts) text->SetText("");
  }
  for (const Handle<Node>& mark : m_BestObjs) mark->SetActive(false);
  m_EventHelper->OnAnimEvent.Set(*this, [this](const std::string& e) { OnAnimEvent(e); });
}

void GameOverForm::Close() {
  BaseForm::Close();
  m_Visit.Cancel();
  m_EventHelper->OnAnimEvent.Remove(*this);
}

void GameOverForm::SetActNextBtn(bool b) {
  m_BackBtn->GetNode().SetActive(b);
  if (b) m_BackBtn->Select();
}

void GameOverForm::OnNextClick() {
  SetActNextBtn(false);
  m_RecHolder->SetActive(false);
  m_FAAnim->GetNode().SetActive(true);
  m_FASKPointsTxt->SetText(m_SKPointsTxt[0]->GetText());
  m_FARoundTxt->SetText(m_RoundTxt[0]->GetText());
  m_FALvTxt->SetText(m_PlayerLvTxt[0]->GetText());
  m_FAAnim->Play();
}

// PayAndLeave pays the coins summed at the first event, so the clip has to send that one before
// the event that brings up the buttons.
void GameOverForm::OnAnimEvent(const std::string& e) {
  if (e == kSumEvent) {
    SetCoinTxt();
  } else if (e == kExitEvent) {
    m_BtnsHolder->SetActive(true);
    m_HomeBtn->Select();
  }
}

void GameOverForm::SetCoinTxt() {
  // Round 7 with 4 skill points left at level 5 gives 7 + 4 + 5 = 16 coins, and the advert button
  // then offers 32.
  coin = Reward();
  NumbersDOText(*m_CoinNumTxt, coin, kCountSeconds);
  m_AdBtnTxt->SetText(GetStr("GetXTwoKEY", coin * kAdvertFactor));
}

void GameOverForm::OnGetDoubleClick() {
  QuonMainEntry::Platform->OnEvent(Const::EventName::DoubleCoin_Click);
  QuonMainEntry::Platform->ShowAd(AdsType::AT_RewardVideo, "RV_X2Coins",
                                  [visit = m_Visit.Token()](int, CallBackStatus status) {
                                    if (visit.IsCancelled()) return;
                                    UIMgr::GameOverForm->OnDoubleCoinAdResult(status);
                                  });
}

// Without a success the form stays open and unpaid, so the player can try the advert again or
// leave with the plain reward.
void GameOverForm::OnDoubleCoinAdResult(CallBackStatus status) {
  if (status == CallBackStatus::CALL_SUCCESS) {
    ADBack();
  } else {
    MsgPop::Show(GetStr("ADLoadingKEY"));
  }
}

void GameOverForm::ADBack() { PayAndLeave(true); }

void GameOverForm::Back() {
  QuonMainEntry::Platform->OnEvent(Const::EventName::OverBack_Click);
  PayAndLeave(false);
}

void GameOverForm::PayOnQuit() {
  // Works the reward out anew, since the program may quit on the first page, before the clip has
  // set the coins.
  if (IsOpen()) Pay(Reward());
}

void GameOverForm::PayAndLeave(bool seeAD) {
  Pay(seeAD ? coin * kAdvertFactor : coin);
  GameMgr::Instance()->BackHome();
  UIMgr::HomeForm->OverBackHome(seeAD);
  SoundMgr::Instance()->SetEQLow(0, kUnmuffleSeconds);
  Close();
}

void GameOverForm::Pay(int coins) {
  // Raises the flag and tests its old value in one step, so the first call pays and later ones
  // return. The flag also starts raised, so nothing is paid before a record has been given.
  if (std::exchange(m_Paid, true)) return;
  PlayerServers::Init().AddCoin(coins);
}

}  // namespace ringfall
