#include "battle/progression/player_servers.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/progression/const.h"
#include "battle/progression/save_limits.h"
#include "battle/progression/save_text.h"
#include "battle/progression/saves.h"
#include "engine/host/prefs.h"
#include "engine/scene/scene.h"

namespace ringfall {
namespace {

using Json = SaveReader::Json;

constexpr float kDefaultVolume = 0.8f;

struct ProfileHolder : Service {
  ProfileHolder() { init.InitPlayerData(); }
  PlayerServers init;
};

std::string ToJson(const PlayerSaveData& data) {
  std::vector<std::string> thresholds;
  for (const auto& [name, levels] : data.PlayerAtrbIntensify) {
    thresholds.push_back(fmt::format(R"("{}":[{}])", name, fmt::join(levels, ",")));
  }
  const PlayerRecord& best = data.Record;
  return fmt::format(R"({{"CoinNum":{},"PlayerAtrbIntensify":{{{}}},)"
                     R"("Record":{{"RoundNum":{},"PlayerLv":{},"Exp":{},"Time":{},"SkillPs":{}}},)"
                     R"("SoundVolume":{},"MusicVolume":{},"GuideStep":{}}})",
                     data.CoinNum, fmt::join(thresholds, ","), best.RoundNum, best.PlayerLv,
                     best.Exp, best.Time, best.SkillPs, SaveNumber(data.SoundVolume),
                     SaveNumber(data.MusicVolume), data.GuideStep);
}

// A threshold starts at the configured level and is only ever bought down to the shop's floor;
// the third cannot be bought at all.
bool IsSoundThresholds(const SkillThresholds& thresholds, const SkillThresholds& start) {
  for (size_t id = 0; id < thresholds.size(); ++id) {
    const int floor = id < Const::IntensifyLimit.size() ? Const::IntensifyLimit[id] : start[id];
    if (thresholds[id] < floor || thresholds[id] > start[id]) return false;
  }
  return true;
}

// Takes only thresholds that the chart can show and the shop can price.
void ReadThresholds(SaveReader& reader, const Json& stored, PlayerSaveData& data) {
  const GameCfg shop = GameCfg::Load(GameCfg::kPath);
  for (PlayerAtrbType type : kCardAtrbs) {
    SkillThresholds& thresholds = data.PlayerAtrbIntensify.At(ToString(type));
    const Json* list = reader.Array(stored, ToString(type));
    if (!list || !reader.Require(list->size() == thresholds.size())) continue;
    SkillThresholds read{};
    bool whole = true;
    for (size_t id = 0; id < read.size() && whole; ++id) {
      const std::optional<int64_t> level = reader.Integer((*list)[id], 0, Const::SkillMaxLv);
      whole = level.has_value();
      read[id] = static_cast<int>(level.value_or(0));
    }
    if (whole && reader.Require(IsSoundThresholds(read, thresholds) && shop.HasPricesFor(read))) {
      thresholds = read;
    }
  }
}

int ReadCount(SaveReader& reader, const Json& parent, const std::string& key) {
  return static_cast<int>(reader.Integer(parent, key, 0, SaveLimits::kCount).value_or(0));
}

// Lays whatever is sound in the stored profile over a new one. Returns whether the tutorial step
// was among it.
bool ReadProfile(SaveReader& reader, PlayerSaveData& data) {
  const Json& root = reader.Root();
  data.CoinNum =
      static_cast<int>(reader.Integer(root, "CoinNum", 0, SaveLimits::kCoins).value_or(0));
  if (const Json* stored = reader.Object(root, "PlayerAtrbIntensify")) {
    ReadThresholds(reader, *stored, data);
  }
  if (const Json* best = reader.Object(root, "Record")) {
    data.Record = {ReadCount(reader, *best, "RoundNum"), ReadCount(reader, *best, "PlayerLv"),
                   reader.Integer(*best, "Exp", 0, SaveLimits::kExp).value_or(0),
                   static_cast<int>(reader.Integer(*best, "Time", 0, INT32_MAX).value_or(0)),
                   ReadCount(reader, *best, "SkillPs")};
  }
  data.SoundVolume = reader.Number(root, "SoundVolume", 0, 1).value_or(kDefaultVolume);
  data.MusicVolume = reader.Number(root, "MusicVolume", 0, 1).value_or(kDefaultVolume);
  const std::optional<int64_t> step = reader.Integer(root, "GuideStep", 0, Const::GuideP3Step);
  data.GuideStep = static_cast<int>(step.value_or(0));
  return step.has_value();
}

// For a profile that lost its tutorial step. A player with a run save or a finished game is past
// the first lesson, and its tutorial game would replace that run save; nor can we tell which
// later lessons were seen. So such a player sees no lesson again, and a player without either
// starts from the first.
int GuessedGuideStep(const PlayerSaveData& data) {
  const bool played = Prefs::Has(Const::SaveData) || data.Record.RoundNum > 0;
  return played ? Const::GuideP3Step : 0;
}

template <class T>
bool TakeIfBetter(T value, T& best, bool& isBest) {
  if (value <= best) return false;
  best = value;
  isBest = true;
  return true;
}

}  // namespace

void PlayerSaveData::InitData() {
  *this = {.SoundVolume = kDefaultVolume, .MusicVolume = kDefaultVolume};
  const SkillThresholds levels = PlayerUpGrdCfg::Load(PlayerUpGrdCfg::kPath).SkillUpLvs;
  for (PlayerAtrbType type : kCardAtrbs) PlayerAtrbIntensify[ToString(type)] = levels;
}

PlayerServers& PlayerServers::Init() { return Scene::Current().GetService<ProfileHolder>().init; }

void PlayerServers::InitPlayerData() {
  Data.InitData();
  const std::optional<std::string> text = Prefs::Read(Const::PlayerSaveData);
  // One that cannot be read is left alone, and the game goes on from a new profile.
  if (!text && Prefs::IsFrozen(Const::PlayerSaveData)) Data.GuideStep = GuessedGuideStep(Data);
  if (!text) return;
  SaveReader reader(*text);
  if (!ReadProfile(reader, Data)) Data.GuideStep = GuessedGuideStep(Data);
  if (reader.IsDamaged()) Prefs::KeepDamaged(Const::PlayerSaveData);
}

void PlayerServers::SaveData() const { Saves::Write(Const::PlayerSaveData, ToJson(Data)); }

void PlayerServers::SaveChanges() const {
  const std::string text = ToJson(Data);
  const std::optional<std::string> stored = Prefs::Read(Const::PlayerSaveData);
  if (stored == text) return;
  // A new player who changed nothing still has nothing to keep.
  if (!stored) {
    PlayerSaveData fresh;
    fresh.InitData();
    if (ToJson(fresh) == text) return;
  }
  SaveData();
}

void PlayerServers::AddCoin(int coin) { SetCoin(CoinsWith(coin)); }

// Within what a stored profile may hold, so that what is saved is also read back.
int PlayerServers::CoinsWith(int coin) const {
  const int64_t sum = int64_t{Data.CoinNum} + coin;
  return static_cast<int>(std::clamp<int64_t>(sum, 0, SaveLimits::kCoins));
}

void PlayerServers::SetCoin(int coin) {
  if (coin == Data.CoinNum) return;
  Data.CoinNum = coin;
  SaveData();
}

SkillThresholds& PlayerServers::GetPlayerAtrbIntensify(PlayerAtrbType typ) {
  return Data.PlayerAtrbIntensify.At(ToString(typ));
}

void PlayerServers::AddPlayerAtrbIntensify(PlayerAtrbType typ, int id) {
  if (LowerThreshold(typ, id)) SaveData();
}

bool PlayerServers::BuyPlayerAtrbIntensify(PlayerAtrbType typ, int id, int price) {
  if (!LowerThreshold(typ, id)) return false;
  Data.CoinNum = CoinsWith(-price);
  SaveData();
  return true;
}

bool PlayerServers::LowerThreshold(PlayerAtrbType typ, int id) {
  if (id < 0 || id >= std::ssize(Const::IntensifyLimit)) return false;
  int& threshold = GetPlayerAtrbIntensify(typ)[id];
  if (threshold <= Const::IntensifyLimit[id]) return false;
  --threshold;
  return true;
}

int PlayerServers::GetPassiveSkillLv(PlayerAtrbType typ, int lv) const {
  const SkillThresholds& thresholds = Data.PlayerAtrbIntensify.At(ToString(typ));
  int passive = static_cast<int>(thresholds.size());
  while (passive > 0 && lv < thresholds[passive - 1]) --passive;
  return passive;
}

void PlayerServers::ChackSaveRecord(PlayerRecord& record) {
  PlayerRecord& best = Data.Record;
  bool improved = TakeIfBetter(record.RoundNum, best.RoundNum, record.IsRoundBest);
  improved |= TakeIfBetter(record.PlayerLv, best.PlayerLv, record.IsPlayerLvBest);
  improved |= TakeIfBetter(record.Exp, best.Exp, record.IsExpBest);
  improved |= TakeIfBetter(record.SkillPs, best.SkillPs, record.IsSkPBest);
  if (improved) SaveData();
}

bool PlayerServers::IsNewPlayer() { return RewindGuide(0, Const::GuideP1Step); }

bool PlayerServers::IsUnLvGuideNotShow() {
  return RewindGuide(Const::GuideP1Step, Const::GuideP2Step);
}

bool PlayerServers::IsP3GuideNotShow() {
  return Data.GuideStep >= Const::GuideP2Step &&
         RewindGuide(Const::GuideP2Step, Const::GuideP3Step);
}

void PlayerServers::SetGuideStep(int s) {
  Data.GuideStep = s;
  SaveData();
}

bool PlayerServers::RewindGuide(int first, int end) {
  if (Data.GuideStep >= end) return false;
  Data.GuideStep = first;
  return true;
}

}  // namespace ringfall
