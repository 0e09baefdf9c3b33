/*
 * Reads the JSON saves of a folder into one snapshot and compares two snapshots for lost progress.
 * Read fills in the profile and the run, the accessors reduce the profile to plain numbers, and
 * CheckProgress sets those of an earlier snapshot against those of a later one. Without a profile
 * the accessors give zeros or an empty list, so a first profile is measured against zeros.
 */
#include "kills/saves_on_disk.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "battle/progression/const.h"

namespace ringfall {
namespace {

using Json = nlohmann::ordered_json;

std::optional<Json> Parse(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(stream), {}};
  Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, broken text comes back as a discarded value. A bare number or list does
  // parse, yet is turned down, since the accessors look values up by key.
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

// The step at which the lesson that comes next begins.
int LessonOf(int step) {
  // Tested from the last lesson down, so a step between two starts counts for the earlier of them.
  if (step >= Const::GuideP3Step) return Const::GuideP3Step;
  if (step >= Const::GuideP2Step) return Const::GuideP2Step;
  return step >= Const::GuideP1Step ? Const::GuideP1Step : 0;
}

}  // namespace

SavesOnDisk SavesOnDisk::Read(const std::string& folder) {
  SavesOnDisk saves;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const std::optional<Json> parsed = Parse(entry.path());
    if (!parsed) {
      saves.fault = entry.path().filename();
      continue;
    }
    const std::string key = entry.path().stem();
    if (key == Const::PlayerSaveData) saves.profile = *parsed;
    if (key == Const::SaveData) saves.run = *parsed;
  }
  return saves;
}

int SavesOnDisk::Coins() const { return profile.is_null() ? 0 : profile.at("CoinNum").get<int>(); }

int SavesOnDisk::Lesson() const {
  return profile.is_null() ? 0 : LessonOf(profile.at("GuideStep").get<int>());
}

std::vector<int64_t> SavesOnDisk::Best() const {
  // Four zeros match the four names below, so CheckProgress can use one index for both snapshots.
  if (profile.is_null()) return std::vector<int64_t>(4);
  const Json& best = profile.at("Record");
  std::vector<int64_t> values;
  for (const char* name : {"RoundNum", "PlayerLv", "Exp", "SkillPs"}) {
    values.push_back(best.at(name).get<int64_t>());
  }
  return values;
}

std::vector<int> SavesOnDisk::Thresholds() const {
  std::vector<int> all;
  if (profile.is_null()) return all;
  // An ordered_json keeps the keys as the file lists them, so an index means the same threshold in
  // two snapshots as long as both files use the same order.
  for (const auto& [name, levels] : profile.at("PlayerAtrbIntensify").items()) {
    for (const Json& level : levels) all.push_back(level);
  }
  return all;
}

std::optional<std::string> CheckProgress(const SavesOnDisk& before, const SavesOnDisk& after,
                                         bool oneChangeApart) {
  const std::vector<int64_t> bestBefore = before.Best(), bestAfter = after.Best();
  for (size_t i = 0; i < bestBefore.size(); ++i) {
    if (bestAfter[i] < bestBefore[i]) {
      return fmt::format("best record {} went from {} to {}", i, bestBefore[i], bestAfter[i]);
    }
  }
  if (after.Lesson() < before.Lesson()) {
    return fmt::format("the tutorial went back from {} to {}", before.Lesson(), after.Lesson());
  }
  const std::vector<int> was = before.Thresholds(), is = after.Thresholds();
  bool bought = false;
  if (!was.empty() && !is.empty()) {
    for (size_t i = 0; i < was.size(); ++i) {
      if (is[i] > was[i]) return "a bought threshold went back up";
      // A purchase lowers a threshold: 4 to 3 counts as bought.
      bought |= is[i] < was[i];
    }
  }
  // Over several changes coins may be earned as well as spent: buying for 5 and then earning 10
  // takes 25 to 30, so the coins prove nothing.
  if (!oneChangeApart) return std::nullopt;
  const bool spent = after.Coins() < before.Coins();
  if (spent && !bought) {
    return fmt::format("coins went from {} to {} with nothing bought", before.Coins(),
                       after.Coins());
  }
  if (bought && !spent)
    return fmt::format("a step was bought for nothing, at {} coins", after.Coins());
  return std::nullopt;
}

}  // namespace ringfall
