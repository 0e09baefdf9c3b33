/*
 * Builds the wave table from a config asset and picks the wave for a round. ReadWave lets
 * ReadObjective choose the class by "Kind", then adds the pauses and spawns; bad values are
 * rejected at the entry that holds them. Past the table's end, GetCurWave hands out harder clones,
 * which stay with their authored waves until Reset drops them.
 */
#include <algorithm>

#include "battle/progression/const.h"
#include "battle/rounds/waves.h"
#include "engine/host/assets.h"

namespace ringfall {
namespace {

constexpr float kPauseCutPerLevel = 0.2f;

Template ReadTemplate(const AssetValue& value) {
  const std::string path = value.String();
  try {
    return Template::Load(path);
  } catch (const AssetError& error) {
    // Reports a failed load against the table's own value. Reject has to throw, since no return
    // follows it.
    value.Reject(error.what());
  }
}

int ReadCount(const AssetValue& value) {
  if (value.Int() < 1) value.Reject("must be 1 or more");
  return value.Int();
}

std::shared_ptr<SingleWave> ReadObjective(const AssetValue& json) {
  const std::string kind = json["Kind"].String();
  if (kind == "CountDownWave") {
    auto wave = std::make_shared<CountDownWave>();
    wave->CountDownTime = ReadCount(json["CountDownTime"]);
    return wave;
  }
  if (kind == "KillUpToWave") {
    auto wave = std::make_shared<KillUpToWave>();
    wave->UpToKillNum = ReadCount(json["UpToKillNum"]);
    return wave;
  }
  if (kind == "HoldZoneWave") {
    auto wave = std::make_shared<HoldZoneWave>();
    wave->HoldTime = ReadCount(json["HoldTime"]);
    const AssetValue size = json["HoldAreaSize"];
    wave->HoldAreaSize = {size["x"].Positive(), size["y"].Positive()};
    wave->RewordExpCount = ReadCount(json["RewordExpCount"]);
    return wave;
  }
  if (kind == "TransferZoneWave") {
    auto wave = std::make_shared<TransferZoneWave>();
    wave->MoveSpeed = json["MoveSpeed"].Positive();
    wave->AreaSize = json["AreaSize"].Positive();
    wave->RewordExpCount = ReadCount(json["RewordExpCount"]);
    return wave;
  }
  if (kind != "BossStage") json["Kind"].Reject("is no kind of wave");
  auto wave = std::make_shared<BossStage>();
  wave->BossPfbObj = ReadTemplate(json["BossPfbObj"]);
  return wave;
}

std::shared_ptr<SingleWave> ReadWave(const AssetValue& json) {
  std::shared_ptr<SingleWave> wave = ReadObjective(json);
  // A boss entry ends here, so it needs no pauses or spawns in the table.
  if (wave->Type() == RoundType::BOSSFight) return wave;
  wave->StartTime = json["StartTime"].Float();
  wave->WaitTime = json["WaitTime"].Positive();
  for (const AssetValue& entry : json["Spowns"].Items()) {
    wave->Spowns.push_back({ReadTemplate(entry["EnemyObj"]), ReadCount(entry["Num"])});
  }
  return wave;
}

}  // namespace

EnSpownsAttributes EnSpownsAttributes::Load(std::string_view path) {
  const AssetValue waves = Assets::LoadConfig(path)["Waves"];
  EnSpownsAttributes table;
  for (const AssetValue& wave : waves.Items()) table.Waves.push_back(ReadWave(wave));
  // GetCurWave counts back this many waves from the end, so a shorter table would give a negative
  // index.
  if (std::ssize(table.Waves) < Const::InfModeLvCount) {
    waves.Reject("must hold at least four waves for the endless mode");
  }
  return table;
}

float EnSpownsAttributes::GetLastWaitTime(int lv) {
  // Level 5 gives 5 - 0.2 * 5 = 4 seconds; from level 15 on the pause stays at 2.
  return std::max(MinCountDown, LastCountDown - kPauseCutPerLevel * lv);
}

std::shared_ptr<SingleWave> EnSpownsAttributes::GetCurWave(int w) {
  const int count = static_cast<int>(Waves.size());
  if (w < count) return Waves.at(w);
  // Levels start at 1. With ten waves and a cycle of four, round index 10 is level 1 and takes
  // wave 7, index 12 takes wave 9, and index 13, level 4, wraps to wave 6.
  const int lv = w - count + 1;
  return Waves.at(count - Const::InfModeLvCount + lv % Const::InfModeLvCount)->DeepClonePlus(lv);
}

void EnSpownsAttributes::Reset() {
  const int count = static_cast<int>(Waves.size());
  for (int i = std::max(1, count - Const::InfModeLvCount); i < count; ++i) Waves[i]->ResetPlus();
}

}  // namespace ringfall
