/*
 * Deals the upgrade cards, keeps the locked one, and checks what the saved profile's coins can
 * buy. A deal refills SelectedAtrb, then draws from it without putting back, so the drawn
 * attributes differ while the pool lasts. A locked card keeps its slot, and its attribute is taken
 * out of the pool before the first draw. The trade-off card in slot 0 draws its gain from the same
 * pool.
 */
#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "foundation/extenstion.h"
#include "ui/forms/random_cards_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/card_btn.h"

namespace ringfall {
namespace {

// The slots before it hold attribute cards.
constexpr int kSpecialSlot = 3;
constexpr int kSpecialFromLevel = 9;

// The trade-off card leads the deal once this many attributes have been raised.
constexpr size_t kTradeOffFromRaised = 3;
constexpr int kTradeOffGain = 2;
constexpr int kTradeOffLoss = -1;
constexpr int kTradeOffDraws = 10;

constexpr int kSkipWarnings = 2;

int LevelOf(const PlayerCtrl& player, PlayerAtrbType type) {
  return player.PGRData().GetPlayerDataAtrb(type)->Lv;
}

std::vector<PlayerAtrbType> RaisedAttributes(const PlayerData& run) {
  std::vector<PlayerAtrbType> raised;
  for (const PlayerAtrbLevel& atrb : run.PlayerAtrbLv) {
    if (atrb.Lv > 0) raised.push_back(atrb.Type);
  }
  return raised;
}

std::vector<UpgradeType> UntakenUpgrades(const PlayerData& run) {
  std::vector<UpgradeType> untaken;
  for (const auto& [type, taken] : run.ExtraUpgrads) {
    if (!taken) untaken.push_back(type);
  }
  return untaken;
}

}  // namespace

void GameMgr::SetRandomUpgrade(std::span<const Handle<CardBtn>> cards) {
  const ringfall::PlayerData& run = GetCurPlayerData();
  const bool tradeOff = RaisedAttributes(run).size() >= kTradeOffFromRaised;
  // Comes before the loop, since both kinds of attribute card draw from the pool it fills.
  ResetRandomAtrbs();
  for (int slot = 0; slot < kSpecialSlot; ++slot) {
    if (slot == m_LockedID) continue;
    if (slot == 0 && tradeOff) {
      cards[slot]->SetState(GetMutiUpgradeData());
    } else {
      cards[slot]->SetState(GetRandomAtrbType(), 1);
    }
  }

  CardBtn& special = *cards[kSpecialSlot];
  const std::vector<UpgradeType> untaken = UntakenUpgrades(run);
  // With no untaken upgrade left the card is hidden, so GetRandom below is never given an empty
  // list.
  if (run.Level < kSpecialFromLevel || untaken.empty()) {
    special.GetNode().SetActive(false);
  } else if (m_LockedID != kSpecialSlot) {
    special.GetNode().SetActive(true);
    special.SetExtraUpgrade(UpgradeData(Extenstion::GetRandom(untaken)));
  }
}

void GameMgr::ResetRandomAtrbs() {
  SelectedAtrb.clear();
  for (const PlayerAtrbType type : UpgradeableSkills) {
    if (LevelOf(*m_Player, type) < Const::SkillMaxLv) SelectedAtrb.push_back(type);
  }
  // Only the front attribute is taken out: for a trade-off that is the gain, while its loss may
  // still be dealt on another card.
  if (m_LockedData && !IsSpecial(m_LockedData->UpType)) {
    Extenstion::TryRemove(SelectedAtrb, m_LockedData->PlayerAtrbUpgrade.front().Type);
  }
}

PlayerAtrbType GameMgr::GetRandomAtrbType() {
  // An empty pool gives MaxHP whatever its level, so more than one card can show it.
  if (SelectedAtrb.empty()) return PlayerAtrbType::MaxHP;
  const PlayerAtrbType type = Extenstion::GetRandom(SelectedAtrb);
  Extenstion::TryRemove(SelectedAtrb, type);
  return type;
}

UpgradeData GameMgr::GetMutiUpgradeData() {
  // The pool is smaller than the number of draws, so giving up leaves it empty.
  PlayerAtrbType gain = PlayerAtrbType::MaxHP;
  for (int draw = 0; draw < kTradeOffDraws; ++draw) {
    const PlayerAtrbType type = GetRandomAtrbType();
    // A refused attribute is out of the pool for the later slots too. With a maximum of 10, level
    // 8 passes and level 9 leads to another draw.
    if (LevelOf(*m_Player, type) + kTradeOffGain <= Const::SkillMaxLv) {
      gain = type;
      break;
    }
  }
  std::vector<PlayerAtrbType> losses = RaisedAttributes(GetCurPlayerData());
  // SetRandomUpgrade asks for this card only with three or more raised attributes, so at least two
  // are left to lose from.
  Extenstion::TryRemove(losses, gain);
  return UpgradeData({{gain, kTradeOffGain}, {Extenstion::GetRandom(losses), kTradeOffLoss}});
}

void GameMgr::SetLockedData(std::optional<UpgradeData> data, int id) {
  m_LockedID = id;
  m_LockedData = std::move(data);
  // An id of -1 means that no slot is locked, so the locks on the form are reset as well.
  if (id == -1) UIMgr::RandomCardsForm->ResetAllLockCards();
}

bool GameMgr::IsSeamData(const UpgradeData& data) const {
  return m_LockedData && m_LockedData->IsSeamData(data);
}

bool GameMgr::ChackAddSkipTimes() const { return m_SkipTimes < kSkipWarnings; }

bool GameMgr::ChackHaveCoinToUpgrade(std::vector<std::string>& names) const {
  const PlayerSaveData& profile = PlayerServers::Init().Data;
  const auto affordable = [&](int threshold) {
    // A threshold without a price in CoinCosts counts as not affordable.
    const int* price = GameCfg.CoinCosts.Find(threshold);
    return price && profile.CoinNum >= *price;
  };
  names.clear();
  for (const auto& [name, thresholds] : profile.PlayerAtrbIntensify) {
    // The last threshold is not for sale.
    if (affordable(thresholds[0]) || affordable(thresholds[1])) names.push_back(name);
  }
  return !names.empty();
}

}  // namespace ringfall
