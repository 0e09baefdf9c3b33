#pragma once

#include <utility>
#include <vector>

#include "battle/progression/kinds.h"

namespace ringfall {

// The content of an upgrade card: a special upgrade, or changes to attribute levels.
struct UpgradeData {
  struct AtrbTypeUpgrade {
    PlayerAtrbType Type;
    int Num;  // the signed change of the level
  };

  explicit UpgradeData(UpgradeType type) : UpType(type) {}
  explicit UpgradeData(std::vector<AtrbTypeUpgrade> atrb)
      : PlayerAtrbUpgrade(std::move(atrb)), UpType(UpgradeType::Muti) {}
  UpgradeData(PlayerAtrbType type, int num)
      : PlayerAtrbUpgrade{{type, num}}, UpType(UpgradeType::Single) {}

  // The same special upgrade, or cards of one kind that lead with the same attribute.
  bool IsSeamData(const UpgradeData& other) const {
    if (UpType != other.UpType) return false;
    return IsSpecial(UpType) || PlayerAtrbUpgrade.at(0).Type == other.PlayerAtrbUpgrade.at(0).Type;
  }

  // Empty on a special-upgrade card.
  std::vector<AtrbTypeUpgrade> PlayerAtrbUpgrade;
  UpgradeType UpType;
};

}  // namespace ringfall
