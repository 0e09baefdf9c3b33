#pragma once

#include <vector>

#include "engine/canvas/graphics.h"
#include "ui/forms/base_form.h"

namespace ringfall {

// The coin counter of the home screen and the shop, and the coins that fly into it.
class PlayerAssetsForm : public BaseForm {
 public:
  using Coins = std::vector<Handle<UiRect>>;

  // Set by the scene. The advert's coins are a second burst on top of the reward's.
  Handle<Text> m_CoinTxt;
  Handle<Node> m_CoinsHolder, m_ADCoinsHolder;
  Coins m_Coins, m_ADCoins;

  void Open() override;

  // Shows the profile's coins.
  void SetCoinNum();
  void SetCoinNum(int coin);
  void HideAllFlyCoins();
  // The counter keeps its old number until the coins have arrived.
  Task ShowAddCoinAnim(bool seeAD);

 private:
  void FlyToCounter(const Coins& coins) const;
};

}  // namespace ringfall
