/*
 * Starts the whole game on a spoilt profile beside a sound run save, and checks that the run can
 * still be resumed. Each kind of damage gets its own launch: files are planted while launching,
 * the home screen is inspected, and the run is resumed and compared with what was saved. The game
 * is then quit and its data folder removed, so that the next launch starts from nothing.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "battle/progression/const.h"
#include "battle/tutorial/game_guide_mgr.h"
#include "engine/host/prefs.h"
#include "support/game_test.h"
#include "ui/forms/home_form.h"

namespace ringfall {
namespace {

// A run at round 9, as the game writes it.
RoundSaveData RoundNine() {
  // The save holds one less than the round shown to the player, so 8 stands for round 9.
  RoundSaveData save{8, PlayerData::Load(PlayerData::kPath)};
  // A run save without health is rejected as damaged.
  save.PData.PlayerHP = 10;
  // The upgrades are saved through their string mirror, which must be filled before the text is
  // made.
  save.PData.EnumToStr();
  return save;
}

// The real game, started on save files that a test has spoilt.
class StartUpSaves : public GameTest {
 protected:
  // Starts the game on a round-9 run save and a profile that `damage` spoils.
  void LaunchWith(const std::function<void(const std::string& profilePath)>& damage) {
    Launch([&] {
      Prefs::Write(Const::SaveData, run);
      damage(Prefs::Folder() + "/PlayerSaveData.json");
    });
  }

  const std::string run = RoundNine().ToJson();
};

TEST_F(StartUpSaves, ADamagedProfileCostsNoRunSave) {
  // The text breaks off inside the name of its last member, so the coins can be read but the
  // lesson step is lost.
  const std::string lostStep =
      R"({"CoinNum":40,"PlayerAtrbIntensify":{"MaxHP":[4,7,10],"MoveSpeed":[4,7,10],)"
      R"("BallingTims":[4,7,10],"WpDmg":[4,7,10],"WpFireRate":[4,7,10],"WpFireRange":[4,7,10]},)"
      R"("Record":{"RoundNum":0,"PlayerLv":0,"Exp":0,"Time":0,"SkillPs":0},)"
      R"("SoundVolume":1,"MusicVolume":0.8,"Guide)";
  // The second damage puts a folder where the file belongs, so there is no text to salvage at all.
  const std::vector<std::function<void(const std::string&)>> damages = {
      [&](const std::string& path) { std::ofstream(path) << lostStep; },
      [](const std::string& path) { std::filesystem::create_directories(path); },
  };
  for (size_t damage = 0; damage < damages.size(); ++damage) {
    SCOPED_TRACE(damage);
    LaunchWith(damages[damage]);
    RunSeconds(1);
    // Losing the lesson step must not send a player with a run in progress back into the tutorial.
    EXPECT_FALSE(GameGuideMgr::Instance()->IsGuiding);
    EXPECT_TRUE(UIMgr::HomeForm->BtnResume->GetNode().IsActive());
    // The cut-off text still yields its 40 coins; the unreadable one leaves a new profile with
    // none.
    EXPECT_EQ(PlayerServers::Init().Data.CoinNum, damage == 0 ? 40 : 0);

    // Each damage is reported as what it is.
    const std::vector<std::string> errors = TakeErrors();
    // A file that cannot be read is an error, while a damaged text is only a logged line. Neither
    // may be reported as the other.
    EXPECT_EQ(errors.size(), damage == 0 ? 0u : 1u);
    const std::vector<std::string> said = std::exchange(lines, {});
    const auto damaged = std::ranges::count_if(
        said, [](const std::string& line) { return line.find("is damaged") != std::string::npos; });
    EXPECT_EQ(damaged, damage == 0 ? 1 : 0);

    UIMgr::HomeForm->ResumeGame();
    // Waits until something listens for the end of the round, which shows that the resumed wave is
    // set up.
    ASSERT_TRUE(
        RunUntil([] { return Game().CurWave && Game().CurWave->OnRoundOver.Count() > 0; }, 3));
    EXPECT_EQ(Game().RoundNum(), 9);
    EXPECT_EQ(Prefs::Read(Const::SaveData), run);
    Quit();
    std::filesystem::remove_all(settings.dataFolder);
  }
}

}  // namespace
}  // namespace ringfall
