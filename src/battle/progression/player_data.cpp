/*
 * Keeps a run's progression: attribute levels become values through the configuration, and
 * experience is spent on skill points. PlayerData holds the state, and PlayerGameRunningData wraps
 * it with a pointer to the configuration. Init sets that pointer but computes no values, so
 * InitAllAtrbs has to follow before GetAtrbValue reflects the levels.
 */
#include "battle/progression/player_data.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "battle/progression/configs.h"
#include "battle/progression/const.h"

namespace ringfall {
namespace {

// Each skill point needs this much more experience than the one before.
constexpr int64_t kExpStep = 5;

template <class Atrb>
Atrb& Carried(Atrb* atrb, PlayerAtrbType type) {
  if (!atrb) throw std::out_of_range("the run does not carry " + ToString(type));
  return *atrb;
}

}  // namespace

PlayerData PlayerData::DeepClone() const {
  PlayerData clone = *this;
  // Copying the levels copies their callbacks too, and the clone would otherwise call into
  // whatever the source run's skills captured.
  for (PlayerAtrbLevel& atrb : clone.PlayerAtrbLv) atrb.OnSkill = nullptr;
  // Empty is not the same as absent: StrToEnum keeps ExtraUpgrads when a mirror exists and clears
  // them when there is none.
  clone.mStr_ExtraUpgrads = OrderedMap<std::string, bool>();
  return clone;
}

void PlayerData::EnumToStr() {
  if (!mStr_ExtraUpgrads) mStr_ExtraUpgrads.emplace();
  for (const auto& [type, taken] : ExtraUpgrads) (*mStr_ExtraUpgrads)[ToString(type)] = taken;
}

void PlayerData::StrToEnum() {
  if (!mStr_ExtraUpgrads) {
    mStr_ExtraUpgrads.emplace();
    ExtraUpgrads.Clear();
  }
  for (const auto& [name, taken] : *mStr_ExtraUpgrads) {
    const std::optional<UpgradeType> type = ParseUpgradeType(name);
    if (type && IsSpecial(*type)) ExtraUpgrads[*type] = taken;
  }
  // Every special upgrade gets an entry, because GetExtraUpGrade looks it up with At, which throws
  // for a missing one.
  for (UpgradeType type : kSpecialUpgrades) {
    if (!ExtraUpgrads.Contains(type)) ExtraUpgrads[type] = false;
  }
}

void PlayerData::SetLevelByAtrb() {
  Level = 0;
  // A trade-off card gives +2 and -1, so it too adds one to this sum.
  for (const PlayerAtrbLevel& atrb : PlayerAtrbLv) Level += atrb.Lv;
  for (const auto& [type, taken] : ExtraUpgrads) Level += taken ? 1 : 0;
  ExpLv = Level;
}

bool PlayerData::HasTheCardAtrbs() const {
  // With equal sizes, finding each card attribute exactly once leaves no room for another.
  return PlayerAtrbLv.size() == kCardAtrbs.size() &&
         std::ranges::all_of(kCardAtrbs, [this](PlayerAtrbType type) {
           return std::ranges::count(PlayerAtrbLv, type, &PlayerAtrbLevel::Type) == 1;
         });
}

PlayerGameRunningData PlayerGameRunningData::Init(const PlayerUpGrdCfg& cfg,
                                                  ringfall::PlayerData data) {
  PlayerGameRunningData run;
  run.DftConfig = &cfg;
  run.PlayerData = std::move(data);
  return run;
}

const PlayerAtrbLevel* PlayerGameRunningData::GetPlayerDataAtrb(PlayerAtrbType type) const {
  const auto found = std::ranges::find(PlayerData.PlayerAtrbLv, type, &PlayerAtrbLevel::Type);
  return found == PlayerData.PlayerAtrbLv.end() ? nullptr : &*found;
}

PlayerAtrbLevel* PlayerGameRunningData::GetPlayerDataAtrb(PlayerAtrbType type) {
  return const_cast<PlayerAtrbLevel*>(std::as_const(*this).GetPlayerDataAtrb(type));
}

float PlayerGameRunningData::GetAtrbValue(PlayerAtrbType type) const {
  return Carried(GetPlayerDataAtrb(type), type).Value;
}

void PlayerGameRunningData::UpgradeAtrb(PlayerAtrbType type, int lv) {
  Carried(GetPlayerDataAtrb(type), type).Lv += lv;
  SetPlayerAtrbValue(type);
}

void PlayerGameRunningData::SetPlayerAtrbValue(PlayerAtrbType type) {
  PlayerAtrbLevel& atrb = Carried(GetPlayerDataAtrb(type), type);
  atrb.Value = DftConfig->GetAtrb(type).ValueAt(atrb.Lv);
}

void PlayerGameRunningData::InitAllAtrbs() {
  for (const PlayerAtrbLevel& atrb : PlayerData.PlayerAtrbLv) SetPlayerAtrbValue(atrb.Type);
}

int PlayerGameRunningData::GetNextLvUPExp() const {
  if (lastLv != PlayerData.ExpLv) {
    lastLv = PlayerData.ExpLv;
    // With ExpLv 3 the need is 5 * 3 + 5 = 20; from ExpLv 39 on it stays at 200. The 64-bit step
    // keeps the product from overflowing before the cap applies.
    nextlupExp =
        static_cast<int>(std::min<int64_t>(kExpStep * lastLv + kExpStep, Const::MaxPlayerExp));
  }
  return nextlupExp;
}

bool PlayerGameRunningData::ChackCanGetSP() {
  if (PlayerData.Exp < GetNextLvUPExp()) return false;
  // ExpLv is left to the caller, and until it rises the next point needs the same amount.
  PlayerData.Exp = 0;
  return true;
}

}  // namespace ringfall
