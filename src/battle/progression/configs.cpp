/*
 * Loads the upgrade settings, the game settings and a run's starting data from config assets, and
 * checks them while reading. The Load functions pick out the fields, and the small Read helpers
 * turn one value each into its type. A bad value is refused through Reject on the value concerned,
 * so the error arises at loading instead of in the middle of a game. HasPricesFor is a separate
 * check, for thresholds that the caller supplies.
 */
#include "battle/progression/configs.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "battle/progression/const.h"
#include "battle/progression/player_data.h"
#include "engine/host/assets.h"

namespace ringfall {
namespace {

// The round kinds that RoundCfgs must describe. Another known kind may be present, but its absence
// is no error.
constexpr std::array kObjectives{RoundType::CoundDown, RoundType::KillUpTo, RoundType::HoldArea,
                                 RoundType::FollowTarget, RoundType::BOSSFight};
// The home form grants this price before the shop's lesson.
constexpr int kLessonPriceKey = 5;

// Reads an object keyed by enumerator names, which must hold at least the `required` ones.
template <class Kind, size_t kCount, class Read>
auto ReadByKind(const AssetValue& object, std::optional<Kind> (*parse)(std::string_view),
                const std::array<Kind, kCount>& required, Read read) {
  OrderedMap<Kind, std::invoke_result_t<Read, AssetValue>> result;
  for (const auto& [name, value] : object.Members()) {
    const std::optional<Kind> kind = parse(name);
    // Reject does not return, which is why kind can be dereferenced on the next line.
    if (!kind) value.Reject("is no known kind");
    result[*kind] = std::invoke(read, value);
  }
  for (Kind kind : required) {
    if (!result.Contains(kind)) object.Reject("lacks " + ToString(kind));
  }
  return result;
}

template <class T, class Read>
std::array<T, 3> ReadPerPassiveLevel(const AssetValue& list, Read read) {
  const std::vector<AssetValue> items = list.Items();
  std::array<T, 3> result;
  // Must come before the copy: the result has room for exactly three, and a fourth entry would be
  // written past its end.
  if (items.size() != result.size()) list.Reject("must have three entries");
  std::ranges::transform(items, result.begin(), read);
  return result;
}

int ReadCount(const AssetValue& value) {
  if (value.Int() < 0) value.Reject("must not be negative");
  return value.Int();
}

Sprite ReadIcon(const AssetValue& value) {
  const std::string name = value.String();
  try {
    return Sprite::Load(name);
  } catch (const AssetError& error) {
    // Raises the sprite's error again on the config value, so that it points to the entry naming
    // the icon.
    value.Reject(error.what());
  }
}

PlayerUpGrdCfg::Cfg ReadAtrbCfg(const AssetValue& value) {
  PlayerUpGrdCfg::Cfg cfg{value["Description"].String(), value["DftValue"].Positive(),
                          value["Mult"].Float()};
  // Mult may be negative, for values that shrink with the level. The default is already positive,
  // so the highest level is the place where a shrinking value would be lowest.
  if (cfg.ValueAt(kHighestAtrbLv) <= 0) value["Mult"].Reject("takes the value to 0 or below");
  return cfg;
}

GameCfg::RoundSubTxtCfg ReadRoundCfg(const AssetValue& value) {
  return {value["TargetName"].String(), value["TargetSub"].String(), ReadIcon(value["TargetIcon"]),
          value["ThemeColor"].HexColor()};
}

GameCfg::SkillSubCfg ReadSkillCfg(const AssetValue& value) {
  return {value["SkillName"].String(), value["SkillSub"].String(),
          ReadPerPassiveLevel<std::string>(value["PassiveSkillSubs"], &AssetValue::String),
          ReadIcon(value["SkillIcon"]), ReadIcon(value["SkillIcon_W"])};
}

}  // namespace

PlayerUpGrdCfg PlayerUpGrdCfg::Load(std::string_view path) {
  const AssetValue asset = Assets::LoadConfig(path);
  PlayerUpGrdCfg cfg;
  cfg.AtrbsDic = ReadByKind(asset["AtrbsDic"], ParsePlayerAtrbType, kCardAtrbs, ReadAtrbCfg);
  cfg.ExtraUpgradsDescr = ReadByKind(asset["ExtraUpgradsDescr"], ParseUpgradeType, kSpecialUpgrades,
                                     &AssetValue::String);
  // Optional: without the key, the default levels of PlayerUpGrdCfg stay in force.
  if (asset.Has("SkillUpLvs")) {
    cfg.SkillUpLvs = ReadPerPassiveLevel<int>(asset["SkillUpLvs"], ReadCount);
    // Once the list is known to be sorted, its last entry is the largest, and testing that one
    // covers the others. Equal neighbours pass, so 2, 2, 5 is accepted and 2, 5, 3 is not.
    if (!std::ranges::is_sorted(cfg.SkillUpLvs) || cfg.SkillUpLvs.back() > Const::SkillMaxLv) {
      asset["SkillUpLvs"].Reject("must be ascending attribute levels");
    }
  }
  cfg.HitBack = asset["HitBack"].Float();
  // Serves as the radius of the player's search for items, hence it must be above 0.
  cfg.PickupRange = asset["PickupRange"].Positive();
  return cfg;
}

GameCfg GameCfg::Load(std::string_view path) {
  const AssetValue asset = Assets::LoadConfig(path);
  GameCfg cfg;
  cfg.RoundCfgs = ReadByKind(asset["RoundCfgs"], ParseRoundType, kObjectives, ReadRoundCfg);
  cfg.SkillCfgs = ReadByKind(asset["SkillCfgs"], ParsePlayerAtrbType, kCardAtrbs, ReadSkillCfg);
  for (const auto& [key, price] : asset["CoinCosts"].Members()) {
    int threshold = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), threshold);
    // Parsing stops at the first character that is no digit, so the second test demands that the
    // whole key was used: "12" passes and "12a" does not. An empty key or one too large for an int
    // is caught by the error code.
    if (error != std::errc() || *end != '\0') price.Reject("must be keyed by a level");
    cfg.CoinCosts[threshold] = ReadCount(price);
  }
  if (!cfg.CoinCosts.Contains(kLessonPriceKey)) {
    asset["CoinCosts"].Reject("lacks " + std::to_string(kLessonPriceKey));
  }
  return cfg;
}

// Tells whether a price exists for each step from a threshold down to its limit, the limit itself
// excluded. A threshold of 8 with a limit of 5 needs prices for 8, 7 and 6; one at or below its
// limit needs none.
bool GameCfg::HasPricesFor(const SkillThresholds& thresholds) const {
  for (size_t id = 0; id < Const::IntensifyLimit.size(); ++id) {
    for (int value = thresholds[id]; value > Const::IntensifyLimit[id]; --value) {
      if (!CoinCosts.Contains(value)) return false;
    }
  }
  return true;
}

PlayerData PlayerData::Load(std::string_view path) {
  const AssetValue asset = Assets::LoadConfig(path);
  PlayerData data;
  data.Exp = ReadCount(asset["Exp"]);
  data.AllExp = ReadCount(asset["AllExp"]);
  data.Level = ReadCount(asset["Level"]);
  data.SkillPoints = ReadCount(asset["SkillPoints"]);
  data.PlayerHP = asset["PlayerHP"].Positive();
  data.ExpLv = ReadCount(asset["ExpLv"]);
  // Only type and level come from the asset. The skill handlers are bound later by
  // PlayerCtrl::SetPlayerSkills.
  for (const AssetValue& atrb : asset["PlayerAtrbLv"].Items()) {
    const std::optional<PlayerAtrbType> type = ParsePlayerAtrbType(atrb["Type"].String());
    if (!type) atrb["Type"].Reject("is no attribute");
    data.PlayerAtrbLv.push_back({*type, ReadCount(atrb["Lv"])});
  }
  // A list can repeat or omit an attribute, which the loop above does not notice.
  if (!data.HasTheCardAtrbs()) asset["PlayerAtrbLv"].Reject("must list each card attribute once");
  data.ExtraUpgrads =
      ReadByKind(asset["ExtraUpgrads"], ParseUpgradeType, kSpecialUpgrades, &AssetValue::Bool);
  return data;
}

}  // namespace ringfall
