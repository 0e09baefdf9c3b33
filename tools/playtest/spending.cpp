/*
 * Picks one control at a time for a player with points or coins to spend. Cards are scored and the
 * best one wins, while shop purchases are found by scanning passive levels from the lowest up.
 * Nothing is remembered between calls: ChooseShopStep works out the purchase afresh and returns
 * the first step still undone, so it is meant to be called again after each press.
 */
#include "playtest/spending.h"

#include "battle/progression/const.h"
#include "playtest/view.h"
#include "ui/forms/random_cards_form.h"
#include "ui/forms/shop_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/card_btn.h"
#include "ui/widgets/upgrade_panel.h"

namespace ringfall::playtest {
namespace {

using enum PlayerAtrbType;

// What one level is worth.
float Worth(PlayerAtrbType type) {
  switch (type) {
    case WpDmg:
    case WpFireRate: return 10;
    case MaxHP: return 9;
    case WpFireRange: return 8;
    case BallingTims: return 6;
    default: return 5;
  }
}

// For each of its two points.
float Worth(UpgradeType type) {
  switch (type) {
    case UpgradeType::HigherChanceHeal:
    case UpgradeType::HitableEnBlt:
    case UpgradeType::ExtraExpEns: return 9;
    case UpgradeType::CrouchSSpeedUp: return 1;
    default: return 6;
  }
}

// Zero marks a card not to be taken. The null test on Data() has to come before its type is read;
// a card without data scores 20, more than the 9 that a special upgrade can reach.
float Worth(const CardBtn& card) {
  constexpr float kHeal = 20, kPassiveLevel = 5, kLessPerLevel = 0.04f;
  if (!card.GetNode().IsActiveInHierarchy() || !card.CanPay()) return 0;
  if (!card.Data()) return kHeal;
  if (IsSpecial(card.Data()->UpType)) return Worth(card.Data()->UpType);
  if (card.IsGainMaxed() || card.IsLossTooDeep()) return 0;

  const PlayerServers& profile = PlayerServers::Init();
  float worth = 0;
  for (const auto& [type, change] : card.Data()->PlayerAtrbUpgrade) {
    const int level = Robot().PGRData().GetPlayerDataAtrb(type)->Lv;
    const int passives =
        profile.GetPassiveSkillLv(type, level + change) - profile.GetPassiveSkillLv(type, level);
    // Two levels of WpDmg on top of level 5 give 10 * 2 * 0.8 = 16, plus 5 for each passive level
    // gained on the way. A negative change lowers the sum in the same manner.
    worth += Worth(type) * change * (1 - kLessPerLevel * level) + kPassiveLevel * passives;
  }
  return worth;
}

struct Purchase {
  UpgradePanel* panel = nullptr;
  int level = 0;
};

// The lowest passive level that the coins can buy, from the left.
Purchase ChoosePurchase() {
  for (int level = 0; level < std::ssize(Const::IntensifyLimit); ++level) {
    for (const Handle<UpgradePanel>& panel : UIMgr::ShopForm->m_Panels) {
      const int threshold = panel->GetIntensify(level);
      // The cost is looked up only for a threshold above the limit of its level.
      if (threshold > Const::IntensifyLimit[level] &&
          Game().GameCfg.CoinCosts.At(threshold) <= PlayerServers::Init().Data.CoinNum) {
        return {panel.Get(), level};
      }
    }
  }
  return {};
}

Toggle& TabOf(const UpgradePanel& panel) { return panel.GetNode().Get<Toggle>(); }

// Opening a panel scrolls to it, so a panel off the screen is reached by way of its neighbours.
Control* TabToward(const UpgradePanel& wanted) {
  const auto& panels = UIMgr::ShopForm->m_Panels;
  const int open = UIMgr::ShopForm->m_CurPID;
  // Walks from the wanted panel back toward the open one: with 1 open and 4 wanted it tries 4, 3
  // and 2, so the first hit is the furthest that one press can get.
  for (int i = wanted.GetNode().SiblingIndex(); i != open; i += i < open ? 1 : -1) {
    if (CanReach(TabOf(*panels[i]))) return &TabOf(*panels[i]);
  }
  return &TabOf(wanted);
}

}  // namespace

Control* ChooseCard() {
  const RandomCardsForm& form = *UIMgr::RandomCardsForm;
  const CardBtn* best = form.m_HPCard.Get();
  for (const Handle<CardBtn>& card : form.m_Cards) {
    // On a tie the earlier card stays, starting with the HP card.
    if (Worth(*card) > Worth(*best)) best = card.Get();
  }
  return Worth(*best) > 0 ? best->m_Btn.Get() : nullptr;
}

bool CanAffordAnything() { return ChoosePurchase().panel; }

Control* ChooseShopStep() {
  const auto [panel, level] = ChoosePurchase();
  if (!panel) return nullptr;
  // Tab, then level, then the purchase itself: each press sets up the next.
  if (!panel->IsOn()) return TabToward(*panel);
  if (!panel->m_SkTogs[level]->IsOn()) return panel->m_SkTogs[level].Get();
  return panel->m_GetBetterBtn.Get();
}

}  // namespace ringfall::playtest
