#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/progression/kinds.h"
#include "engine/core/ordered_map.h"

namespace ringfall {

struct PlayerUpGrdCfg;

// The last trade-off card can raise an attribute from 9, and so one past the chart's end.
inline constexpr int kHighestAtrbLv = 11;

// One attribute of a run.
struct PlayerAtrbLevel {
  PlayerAtrbType Type = PlayerAtrbType::MaxHP;
  int Lv = 0;
  float Value = 0;
  // Its passive skill, called with the passive level 1 to 3. Never saved or cloned.
  std::function<void(int)> OnSkill;
};

// A run's progression. A game starts from one, the starting asset or a run save, and changes only
// its own DeepClone of it.
struct PlayerData {
  static constexpr char kPath[] = "ScriptableOjbs/PlayerData";
  // Throws an AssetError when the asset lacks a card attribute or a special upgrade.
  static PlayerData Load(std::string_view path);

  // A copy without the passive skills and with an empty name mirror.
  PlayerData DeepClone() const;
  // Copies the special upgrades into their name mirror, before saving.
  void EnumToStr();
  // Rebuilds them from the mirror, after loading. One that it lacks is not taken.
  void StrToEnum();
  // Sets Level and ExpLv to the number of cards that these attributes and upgrades stand for.
  void SetLevelByAtrb();
  // Whether it lists each card attribute once, and no other.
  bool HasTheCardAtrbs() const;

  // Toward the next skill point.
  int Exp = 0;
  int AllExp = 0;
  // Attribute and special-upgrade cards taken.
  int Level = 0;
  int SkillPoints = 0;
  // At the end of the last finished round.
  float PlayerHP = 0;
  std::vector<PlayerAtrbLevel> PlayerAtrbLv;
  // True once taken.
  engine::OrderedMap<UpgradeType, bool> ExtraUpgrads;
  std::optional<engine::OrderedMap<std::string, bool>> mStr_ExtraUpgrads;
  // Skill points ever earned, which drives the experience curve.
  int ExpLv = 0;
};

// The live run: turns attribute levels into values and experience into skill points. Asking for
// the value of an attribute or upgrade that the run does not carry throws.
class PlayerGameRunningData {
 public:
  // The configuration must outlive the result.
  static PlayerGameRunningData Init(const PlayerUpGrdCfg& cfg, ringfall::PlayerData data);

  // Null when the run does not carry it.
  PlayerAtrbLevel* GetPlayerDataAtrb(PlayerAtrbType type);
  const PlayerAtrbLevel* GetPlayerDataAtrb(PlayerAtrbType type) const;
  float GetAtrbValue(PlayerAtrbType type) const;
  // Changes the level by `lv`, which may be negative.
  void UpgradeAtrb(PlayerAtrbType type, int lv);
  void SetPlayerAtrbValue(PlayerAtrbType type);
  void InitAllAtrbs();

  bool GetExtraUpGrade(UpgradeType type) const { return PlayerData.ExtraUpgrads.At(type); }
  void SetExtraUpGrade(UpgradeType type) { PlayerData.ExtraUpgrads[type] = true; }

  // The experience that the next skill point needs.
  int GetNextLvUPExp() const;
  // Whether that is reached. If so, all of Exp is spent, any surplus included.
  bool ChackCanGetSP();

  const PlayerUpGrdCfg* DftConfig = nullptr;
  ringfall::PlayerData PlayerData;

 private:
  mutable int lastLv = -1;
  mutable int nextlupExp = 0;
};

}  // namespace ringfall
