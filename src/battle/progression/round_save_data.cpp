/*
 * Turns an interrupted run into JSON text and back. Writing fills one fixed template. Reading
 * passes a single SaveReader through the helpers, which share its damage mark: a bad field reads
 * as zero or is left out, and reading goes on to the end. Only then does ReadRunSave look at the
 * mark and hand over either the whole run or nothing.
 */
#include "battle/progression/round_save_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/progression/const.h"
#include "battle/progression/save_limits.h"
#include "battle/progression/save_text.h"
#include "engine/host/prefs.h"
#include "engine/scene/scene.h"

namespace ringfall {
namespace {

using Json = SaveReader::Json;

// Keeps a stored number within what a float holds, since the reader checks it as a double before
// narrowing it: 1e39 is refused as damage.
constexpr float kMaxValue = std::numeric_limits<float>::max();

// The home form reads the run save again and again, and should not report it each time.
struct ReportedDamage : Service {
  // The damaged text met last. It is compared whole, so a save damaged in another way is kept
  // anew.
  std::optional<std::string> text;
};

std::string AtrbsToJson(const PlayerData& data) {
  std::vector<std::string> items;
  for (const PlayerAtrbLevel& atrb : data.PlayerAtrbLv) {
    // Doubled braces print as single ones: type 1 at level 2 with value 0.8 gives
    // {"Type":1,"Lv":2,"Value":0.8}.
    items.push_back(fmt::format(R"({{"Type":{},"Lv":{},"Value":{}}})", static_cast<int>(atrb.Type),
                                atrb.Lv, SaveNumber(atrb.Value)));
  }
  return fmt::format("[{}]", fmt::join(items, ","));
}

std::string MirrorToJson(const PlayerData& data) {
  if (!data.mStr_ExtraUpgrads) return "null";
  // The ordered type keeps the mirror's own order, where the plain json type would sort the names.
  nlohmann::ordered_json mirror = nlohmann::ordered_json::object();
  for (const auto& [name, taken] : *data.mStr_ExtraUpgrads) mirror[name] = taken;
  return mirror.dump();
}

// A bad count becomes 0 and is not clamped: with a max of 9999, a stored 10000 marks the damage
// and reads as 0.
int ReadCount(SaveReader& reader, const Json& parent, const std::string& key, int max) {
  return static_cast<int>(reader.Integer(parent, key, 0, max).value_or(0));
}

void ReadAtrbs(SaveReader& reader, const Json& list, PlayerData& data) {
  for (const Json& atrb : list) {
    if (!reader.Require(atrb.is_object())) continue;
    // WpHitBack is the upper bound, so a type with a greater number would be refused until this
    // line changes.
    const auto type = reader.Integer(atrb, "Type", 0, static_cast<int>(PlayerAtrbType::WpHitBack));
    data.PlayerAtrbLv.push_back({static_cast<PlayerAtrbType>(type.value_or(0)),
                                 ReadCount(reader, atrb, "Lv", kHighestAtrbLv),
                                 reader.Number(atrb, "Value", -kMaxValue, kMaxValue).value_or(0)});
  }
}

// In the order of a new game's data, so that a continued run saves as the original would.
void ReadMirror(SaveReader& reader, const Json& mirror, PlayerData& data) {
  data.mStr_ExtraUpgrads = OrderedMap<std::string, bool>();
  // Walks the known upgrades, not the stored names. An unknown name is therefore dropped and a
  // missing one skipped, both without damage; only a value that is no boolean counts as damage.
  for (UpgradeType type : kSpecialUpgrades) {
    const auto taken = mirror.find(ToString(type));
    if (taken != mirror.end() && reader.Require(taken->is_boolean())) {
      (*data.mStr_ExtraUpgrads)[taken.key()] = taken->get<bool>();
    }
  }
}

PlayerData ReadPlayerData(SaveReader& reader, const Json& stored) {
  PlayerData data;
  data.Exp = ReadCount(reader, stored, "Exp", SaveLimits::kExp);
  data.AllExp = ReadCount(reader, stored, "AllExp", SaveLimits::kExp);
  data.Level = ReadCount(reader, stored, "Level", SaveLimits::kCount);
  data.SkillPoints = ReadCount(reader, stored, "SkillPoints", SaveLimits::kCount);
  data.ExpLv = ReadCount(reader, stored, "ExpLv", SaveLimits::kCount);
  data.PlayerHP = reader.Number(stored, "PlayerHP", 0, kMaxValue).value_or(0);
  if (const Json* list = reader.Array(stored, "PlayerAtrbLv")) ReadAtrbs(reader, *list, data);
  // A run saved before its mirror was made holds null there.
  if (const Json* mirror = reader.Object(stored, "mStr_ExtraUpgrads", true)) {
    ReadMirror(reader, *mirror, data);
  }
  // Works from the name mirror, so it has to follow ReadMirror.
  data.StrToEnum();
  return data;
}

}  // namespace

std::string RoundSaveData::ToJson() const {
  return fmt::format(
      R"({{"GameRound":{},"PData":{{"name":"","hideFlags":0,"Exp":{},"AllExp":{},"Level":{},)"
      R"("SkillPoints":{},"PlayerHP":{},"PlayerAtrbLv":{},"mStr_ExtraUpgrads":{},"ExpLv":{}}}}})",
      GameRound, PData.Exp, PData.AllExp, PData.Level, PData.SkillPoints,
      SaveNumber(PData.PlayerHP), AtrbsToJson(PData), MirrorToJson(PData), PData.ExpLv);
}

std::optional<RoundSaveData> ReadRunSave() {
  const std::optional<std::string> text = Prefs::Read(Const::SaveData);
  if (!text) return std::nullopt;

  SaveReader reader(*text);
  RoundSaveData save;
  save.GameRound = ReadCount(reader, reader.Root(), "GameRound", SaveLimits::kCount);
  if (const Json* stored = reader.Object(reader.Root(), "PData")) {
    save.PData = ReadPlayerData(reader, *stored);
  }
  // Numbers can each lie in range and still make no playable run, so this check comes after all
  // fields are read.
  reader.Require(save.PData.PlayerHP > 0 && save.PData.HasTheCardAtrbs());
  if (!reader.IsDamaged()) return save;

  auto& reported = Scene::Current().GetService<ReportedDamage>();
  // The comparison has to come before the assignment below. On a second read of the same damaged
  // text both are equal, and no further copy is made.
  if (reported.text != text) Prefs::KeepDamaged(Const::SaveData);
  reported.text = text;
  return std::nullopt;
}

}  // namespace ringfall
