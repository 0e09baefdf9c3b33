/*
 * Deals the upgrade cards between rounds and carries the player on to the next round.
 * SetUpgradeState fills the row, and a purchase raises OnPlayerSelectCard, which deals again, so
 * the loop runs until the player moves on with the next button. Open only sets up the frame around
 * the cards; the deal needs its own call.
 */
#include "ui/forms/random_cards_form.h"

#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "battle/tutorial/game_guide_mgr.h"
#include "foundation/quon_main_entry.h"
#include "foundation/util_base.h"
#include "ui/forms/game_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/card_btn.h"
#include "ui/widgets/msg_chack_box.h"
#include "ui/widgets/player_atrb6_poly.h"

namespace ringfall {
namespace {

using UtilBase::LangUtil::GetStr;

// Shares of the maximum hit points.
constexpr float kHealOfferedAt = 0.5f;
constexpr float kHealAmount = 0.5f;

PlayerAtrb6Poly& Chart() { return *UIMgr::GameForm->Player6Poly; }

}  // namespace

void RandomCardsForm::InitForm() {
  BaseForm::InitForm();
  UtilBase::ActionUtil::OnPlayerSelectCard.Set(*this, [this] { OnSelectComplet(); });
  HideCards();
}

void RandomCardsForm::Open() {
  BaseForm::Open();
  GameMgr& game = *GameMgr::Instance();
  // The text draws its colon in the Chinese form where Chinese follows it.
  NextRoundTxt->SetText(GetStr("RoundKEY") + ToText(game.RoundNum() + 1) + ":" +
                        game.GetNextRoundName());
  // The next round's objective brings it back.
  UIMgr::GameForm->SetActPauseBtn(false);
  m_NextBtn->Select();
}

void RandomCardsForm::Close() {
  BaseForm::Close();
  Chart().SetSmall();
}

void RandomCardsForm::HideCards() {
  m_CardsHolder->SetActive(false);
  m_MaxLvUI->SetActive(false);
}

void RandomCardsForm::SetUpgradeState() {
  GameMgr& game = *GameMgr::Instance();
  m_OpenAnim->Play();
  // Both are hidden first, so exactly one of the row and the highest-level notice is shown
  // afterwards.
  HideCards();
  if (game.GetCurPlayerData().Level < Const::PlayerMaxLv) {
    m_CardsHolder->SetActive(true);
    game.SetRandomUpgrade(m_Cards);
  } else {
    m_MaxLvUI->SetActive(true);
  }

  const bool heal = game.GetPlayerHPLower(kHealOfferedAt);
  // With a maximum of 80 hit points the card gives back 40.
  if (heal) m_HPCard->SetHealPlayer(game.CurPlayerObj().MaxHP() * kHealAmount);
  m_HPCard->GetNode().SetActive(heal);
}

void RandomCardsForm::SetAllCardsUnSelect(const CardBtn& btn) {
  Chart().SetAllTest();
  for (const Handle<CardBtn>& card : m_Cards) {
    if (card.Get() != &btn) card->SetClick0();
  }
}

void RandomCardsForm::ResetAllLockCards() {
  // Clears the flags alone; CardBtn::OnEnable brings the toggles into line with them.
  for (const Handle<CardBtn>& card : m_Cards) card->m_Locked = false;
}

void RandomCardsForm::OnNextBtnClick() {
  const GameMgr& game = *GameMgr::Instance();
  const int points = game.GetPlayerSPs();
  // The tutorial is not held up by the question, even with points left.
  if (points <= 0 || GameGuideMgr::Instance()->IsGuiding) {
    NextRound();
  } else if (!game.ChackAddSkipTimes()) {
    NextRound();
    QuonMainEntry::Platform->OnEvent(Const::EventName::HaveLeftSkp);
  } else {
    MsgChackBox::Show(
        GetStr("SKPleftKEY", points), [this] { ChackSkipUpLv(); }, {}, GetStr("YesKEY"),
        GetStr("NoKEY"), true, false);
  }
}

void RandomCardsForm::ChackSkipUpLv() {
  QuonMainEntry::Platform->OnEvent(Const::EventName::HaveLeftSkp);
  // Only a confirmed yes counts towards the limit after which OnNextBtnClick stops asking.
  GameMgr::Instance()->AddSkipTimes();
  NextRound();
}

void RandomCardsForm::NextRound() {
  // A special upgrade that was only previewed must not stay listed among those taken.
  for (const Handle<CardBtn>& card : m_Cards) card->SetClick0();
  HideCards();
  // The icon is shared by all cards, the healing one included, so one call removes it.
  CardBtn::DesFlyExpItem();
  Chart().SetAllTest();
  Chart().SetActTestIner(false);
  Close();
  GameMgr::Instance()->StartOneRound();
}

}  // namespace ringfall
