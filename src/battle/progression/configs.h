#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle/progression/kinds.h"
#include "engine/core/color.h"
#include "engine/core/ordered_map.h"
#include "engine/render/sprite.h"

namespace ringfall {

// The attribute levels at which passive levels 1, 2 and 3 unlock.
using SkillThresholds = std::array<int, 3>;

// The player's tuning: what each attribute is worth at each level.
struct PlayerUpGrdCfg {
  struct Cfg {
    std::string Description;
    float DftValue = 0;  // at level 0
    float Mult = 0;      // per level

    float ValueAt(int lv) const { return DftValue + Mult * static_cast<float>(lv); }
  };

  static constexpr char kPath[] = "ScriptableOjbs/Config/PlayerCfg";
  // Throws an AssetError that names the key of whatever is missing or unusable.
  static PlayerUpGrdCfg Load(std::string_view path);

  const Cfg& GetAtrb(PlayerAtrbType type) const { return AtrbsDic.At(type); }

  engine::OrderedMap<PlayerAtrbType, Cfg> AtrbsDic;
  // Text keys.
  engine::OrderedMap<UpgradeType, std::string> ExtraUpgradsDescr;
  // What a new profile starts with.
  SkillThresholds SkillUpLvs{4, 7, 10};
  float HitBack = 0;
  float PickupRange = 0;
};

// How objectives and attributes are presented, and the shop's prices. Every string is a text key.
struct GameCfg {
  struct RoundSubTxtCfg {
    std::string TargetName;
    std::string TargetSub;  // {0} is the goal, where the objective has one
    engine::Sprite TargetIcon;
    engine::Color ThemeColor;
  };
  struct SkillSubCfg {
    std::string SkillName;
    std::string SkillSub;
    std::array<std::string, 3> PassiveSkillSubs;
    engine::Sprite SkillIcon;
    engine::Sprite SkillIcon_W;
  };

  static constexpr char kPath[] = "ScriptableOjbs/Config/GameCfg";
  // Throws an AssetError that names the key of whatever is missing or unusable.
  static GameCfg Load(std::string_view path);

  // Whether the shop has a price for every step from these thresholds down to their floors.
  bool HasPricesFor(const SkillThresholds& thresholds) const;

  engine::OrderedMap<RoundType, RoundSubTxtCfg> RoundCfgs;
  engine::OrderedMap<PlayerAtrbType, SkillSubCfg> SkillCfgs;
  // The price of lowering a threshold, by its current value. The lowest values have none.
  engine::OrderedMap<int, int> CoinCosts;
};

}  // namespace ringfall
