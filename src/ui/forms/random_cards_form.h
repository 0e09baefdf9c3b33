#pragma once

#include <array>

#include "engine/canvas/controls.h"
#include "ui/forms/base_form.h"

namespace ringfall {

class CardBtn;

// The screen between two rounds, on which skill points buy upgrade cards. Each purchase brings a
// new deal, and the next button starts the next round.
class RandomCardsForm : public BaseForm {
 public:
  // Set by the scene. Three attribute cards and the special upgrade, siblings in this order.
  std::array<Handle<CardBtn>, 4> m_Cards;
  Handle<CardBtn> m_HPCard;
  Handle<Node> m_CardsHolder;
  // Takes the cards' place at the player's highest level.
  Handle<Node> m_MaxLvUI;
  Handle<Text> NextRoundTxt;
  Handle<Button> m_NextBtn;

  void InitForm() override;
  void Open() override;
  void Close() override;

  // Deals.
  void SetUpgradeState();
  void OnSelectComplet() { SetUpgradeState(); }
  // Ends the preview and deselects the row but for `btn`.
  void SetAllCardsUnSelect(const CardBtn& btn);
  void ResetAllLockCards();

  // Warns of unspent points first, until the player has twice gone on in spite of that.
  void OnNextBtnClick();
  void ChackSkipUpLv();
  void NextRound();

 private:
  void HideCards();
};

}  // namespace ringfall
