#pragma once

#include <string>
#include <string_view>

// A profile and a run save as the game writes them, for the tests of loading and saving.
namespace ringfall::SaveTexts {

// Past the tutorial, with 250 coins and a large but valid amount of experience.
inline const std::string kProfile =
    R"({"CoinNum":250,"PlayerAtrbIntensify":{"MaxHP":[3,7,10],"MoveSpeed":[4,7,10],)"
    R"("BallingTims":[4,7,10],"WpDmg":[4,6,10],"WpFireRate":[4,7,10],"WpFireRange":[4,7,10]},)"
    R"("Record":{"RoundNum":9,"PlayerLv":8,"Exp":500000000,"Time":0,"SkillPs":2},)"
    R"("SoundVolume":1,"MusicVolume":0.8,"GuideStep":15})";

// A game saved as its fourth round began.
inline const std::string kRun =
    R"({"GameRound":3,"PData":{"name":"","hideFlags":0,"Exp":4,"AllExp":54,"Level":2,)"
    R"("SkillPoints":1,"PlayerHP":7.5,"PlayerAtrbLv":[{"Type":0,"Lv":1,"Value":12},)"
    R"({"Type":3,"Lv":0,"Value":2},{"Type":4,"Lv":0,"Value":0.5},{"Type":6,"Lv":0,"Value":4},)"
    R"({"Type":5,"Lv":0,"Value":4.5},{"Type":1,"Lv":0,"Value":6.3}],"mStr_ExtraUpgrads":)"
    R"({"AutoGetExp":false,"ShootAPBlt":true,"ExtraExpEns":false,"HigherChanceHeal":false,)"
    R"("HitableEnBlt":false,"HitEnBlt":false,"CrouchSSpeedUp":false},"ExpLv":5}})";

// The text with the first `from` replaced by `to`.
inline std::string With(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

}  // namespace ringfall::SaveTexts
