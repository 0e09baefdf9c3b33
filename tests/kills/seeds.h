#pragma once

#include <string>

#include "engine/temp_folder.h"

// Save folders for the game to start from, as the game itself writes them.
namespace ringfall::Seeds {

// A player past the tutorial with coins for a purchase.
inline constexpr char kVeteranProfile[] =
    R"({"CoinNum":25,"PlayerAtrbIntensify":{"MaxHP":[4,7,10],"MoveSpeed":[4,7,10],)"
    R"("BallingTims":[4,7,10],"WpDmg":[4,7,10],"WpFireRate":[4,7,10],"WpFireRange":[4,7,10]},)"
    R"("Record":{"RoundNum":2,"PlayerLv":1,"Exp":9,"Time":0,"SkillPs":0},"SoundVolume":0.8,)"
    R"("MusicVolume":0.8,"GuideStep":15})";
// A game saved as its second round began.
inline constexpr char kRunAtRoundTwo[] =
    R"({"GameRound":1,"PData":{"name":"","hideFlags":0,"Exp":1,"AllExp":1,"Level":1,)"
    R"("SkillPoints":0,"PlayerHP":10,"PlayerAtrbLv":[{"Type":0,"Lv":0,"Value":10},)"
    R"({"Type":3,"Lv":0,"Value":2},{"Type":4,"Lv":0,"Value":0.45},{"Type":6,"Lv":0,"Value":4},)"
    R"({"Type":5,"Lv":0,"Value":4.5},{"Type":1,"Lv":1,"Value":6.4}],"mStr_ExtraUpgrads":)"
    R"({"AutoGetExp":false,"ShootAPBlt":false,"ExtraExpEns":false,"HigherChanceHeal":false,)"
    R"("HitableEnBlt":false,"HitEnBlt":false,"CrouchSSpeedUp":false},"ExpLv":1}})";

inline void Veteran(const engine::TempFolder& folder) {
  folder.Write("PlayerSaveData.json", kVeteranProfile);
}

inline void VeteranWithARun(const engine::TempFolder& folder) {
  Veteran(folder);
  folder.Write("SaveData.json", kRunAtRoundTwo);
}

}  // namespace ringfall::Seeds
