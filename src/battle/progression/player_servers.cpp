#include "battle/progression/player_servers.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/progression/const.h"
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

bool IsAtrbLevel(const Json& value) {
  return value.is_number_unsigned() && value.get<uint64_t>() <= Const::SkillMaxLv;
}

// Takes only thresholds that the chart can show and the shop can price.
void ReadThresholds(SaveReader& reader, const Json& stored, PlayerSaveData& data) {
  const GameCfg shop = GameCfg::Load(GameCfg::kPath);
  for (PlayerAtrbType type : kCardAtrbs) {
    SkillThresholds& thresholds = data.PlayerAtrbIntensify.At(ToString(type));
    const Json* list = reader.Array(stored, ToString(type));
    if (list && reader.Require(list->size() == thresholds.size() &&
                               std::all_of(list->begin(), list->end(), IsAtrbLevel) &&
                               shop.HasPricesFor(list->get<SkillThresholds>()))) {
      list->get_to(thresholds);
    }
  }
}

// Lays whatever is sound in the stored profile over a new one.
void ReadProfile(SaveReader& reader, PlayerSaveData& data) {
  const Json& root = reader.Root();
  data.CoinNum = reader.Integer(root, "CoinNum");
  if (const Json* stored = reader.Object(root, "PlayerAtrbIntensify")) {
    ReadThresholds(reader, *stored, data);
  }
  if (const Json* best = reader.Object(root, "Record")) {
    data.Record = {reader.Integer(*best, "RoundNum"), reader.Integer(*best, "PlayerLv"),
                   reader.Integer<int64_t>(*best, "Exp"), reader.Integer(*best, "Time"),
                   reader.Integer(*best, "SkillPs")};
  }
  data.SoundVolume = reader.Number(root, "SoundVolume", 0, 1).value_or(kDefaultVolume);
  data.MusicVolume = reader.Number(root, "MusicVolume", 0, 1).value_or(kDefaultVolume);
  data.GuideStep = reader.Integer(root, "GuideStep");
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
  if (!text) return;
  SaveReader reader(*text);
  ReadProfile(reader, Data);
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

int PlayerServers::CoinsWith(int coin) const {
  using Limits = std::numeric_limits<int>;
  const int64_t sum = int64_t{Data.CoinNum} + coin;
  return static_cast<int>(std::clamp<int64_t>(sum, Limits::min(), Limits::max()));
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
