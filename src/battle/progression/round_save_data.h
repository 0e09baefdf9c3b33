#pragma once

#include <optional>
#include <string>

#include "battle/progression/player_data.h"

namespace ringfall {

// The run save, from which an interrupted game is continued.
struct RoundSaveData {
  void Clear(const PlayerData& startingData) { *this = {0, startingData}; }
  // The text stored under Const::SaveData. It holds the name mirror of the special upgrades, so
  // PData.EnumToStr() comes first.
  std::string ToJson() const;

  // The round to play next, from 0.
  int GameRound = 0;
  PlayerData PData;
};

// The stored run save, with its special upgrades rebuilt. One that the game cannot run on counts
// as absent; a copy of it is kept, and reported once.
std::optional<RoundSaveData> ReadRunSave();

}  // namespace ringfall
