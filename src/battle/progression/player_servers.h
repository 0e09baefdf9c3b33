#pragma once

#include <cstdint>
#include <string>

#include "battle/progression/configs.h"
#include "battle/progression/kinds.h"
#include "engine/core/ordered_map.h"

namespace ringfall {

// The results of one game or, in the profile, the best of each over all games.
struct PlayerRecord {
  int RoundNum = 0;  // from 1
  int PlayerLv = 0;
  int64_t Exp = 0;
  int Time = 0;
  int SkillPs = 0;

  // Which of an ended game's values beat the stored best. Never saved.
  bool IsRoundBest = false;
  bool IsPlayerLvBest = false;
  bool IsExpBest = false;
  bool IsTimeBest = false;
  bool IsSkPBest = false;
};

// The profile: all that the player keeps from game to game.
struct PlayerSaveData {
  // Makes it a new player's, with the thresholds of the player configuration.
  void InitData();

  int CoinNum = 0;
  // By attribute name.
  engine::OrderedMap<std::string, SkillThresholds> PlayerAtrbIntensify;
  PlayerRecord Record;
  float SoundVolume = 0;
  float MusicVolume = 0;
  int GuideStep = 0;
};

// Holds the profile, read from the preferences store on first use. What is changed in Data
// directly reaches the store with the next save.
class PlayerServers {
 public:
  static PlayerServers& Init();

  void InitPlayerData();
  void SaveData() const;
  // Saves what has changed in memory alone, such as the volumes; called as the program quits.
  void SaveChanges() const;

  // A negative amount pays. Both save when the balance changes.
  void AddCoin(int coin);
  void SetCoin(int coin);

  SkillThresholds& GetPlayerAtrbIntensify(PlayerAtrbType typ);
  // Lowers threshold `id` by one and saves, unless it is the last one or already at its floor.
  void AddPlayerAtrbIntensify(PlayerAtrbType typ, int id);
  // A purchase in the shop: the step down and its price, in one save, so that a crash can never
  // take the one without the other. Returns false, paying nothing, where the step cannot be made.
  bool BuyPlayerAtrbIntensify(PlayerAtrbType typ, int id, int price);
  // The passive level, 0 to 3, at attribute level `lv`.
  int GetPassiveSkillLv(PlayerAtrbType typ, int lv) const;

  // Merges an ended game into the best record, and marks its new bests on it.
  void ChackSaveRecord(PlayerRecord& record);
  const PlayerRecord& GetBestRec() const { return Data.Record; }

  // Whether the first, second or third lesson is still due. If so, the step goes back to that
  // lesson's beginning, in memory.
  bool IsNewPlayer();
  bool IsUnLvGuideNotShow();
  bool IsP3GuideNotShow();
  void SetGuideStep(int s);

  void SetMusicVolume(float v) { Data.MusicVolume = v; }
  void SetSoundVolume(float v) { Data.SoundVolume = v; }

  PlayerSaveData Data;

 private:
  bool RewindGuide(int first, int end);
  bool LowerThreshold(PlayerAtrbType typ, int id);
  int CoinsWith(int coin) const;
};

}  // namespace ringfall
