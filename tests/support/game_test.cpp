/*
 * Brings the real game to a wanted state for a test. The Start methods launch at home and then go
 * through Continue, which writes a run to the save and resumes it from the home screen, so a test
 * enters a round the way a returning player does. The data folder lives from the constructor to
 * the destructor.
 */
#include "support/game_test.h"

#include <cstdlib>
#include <filesystem>

#include "battle/progression/const.h"
#include "engine/host/prefs.h"
#include "ui/forms/home_form.h"

namespace ringfall {

GameTest::GameTest() {
  settings.dataFolder = std::filesystem::temp_directory_path() / "ringfall-test-XXXXXX";
  // mkdtemp replaces the X's in place, hence the string's own buffer; each test gets a folder that
  // no other uses.
  EXPECT_NE(mkdtemp(settings.dataFolder.data()), nullptr);
}

GameTest::~GameTest() {
  Quit();
  std::filesystem::remove_all(settings.dataFolder);
}

void GameTest::LaunchAtHome() {
  Launch([] { PlayerServers::Init().SetGuideStep(Const::GuideP3Step); });
}

void GameTest::StartAtRound(int round, const RunEdit& edit) {
  LaunchAtHome();
  // The save counts rounds from zero: round 4 is stored as 3.
  Continue(round - 1, edit);
}

void GameTest::StartWithWave(std::shared_ptr<SingleWave> wave, const RunEdit& edit) {
  LaunchAtHome();
  // Put in place before Continue, whose index 0 then picks this wave.
  Game().m_EnSpownsAtrb.Waves.front() = std::move(wave);
  Continue(0, edit);
}

void GameTest::StartQuietRound(const RunEdit& edit) {
  auto wave = std::make_shared<KillUpToWave>();
  wave->UpToKillNum = 9999;
  wave->WaitTime = 1;
  StartWithWave(wave, edit);
}

void GameTest::Continue(int roundIndex, const RunEdit& edit) {
  RoundSaveData save{roundIndex, PlayerData::Load(PlayerData::kPath)};
  save.PData.PlayerHP = 999;  // a continue caps it at the maximum
  // After the full health, so that an edit can lower it, and before the conversion to text, so
  // that its changes are saved.
  if (edit) edit(save.PData);
  save.PData.EnumToStr();
  Prefs::Write(Const::SaveData, save.ToJson());
  ASSERT_TRUE(Game().HasSaveData());
  UIMgr::HomeForm->ResumeGame();
  ASSERT_TRUE(RunUntil([] { return Game().CurWave->OnRoundOver.Count() > 0; }, 3));
}

EnemyObj& GameTest::Spawn(const std::string& name, Vec3 position) {
  return Game().SpownOneEnemy(Template::Load("Prefab/Enemys/" + name), position);
}

void GameTest::Shot(const std::string& name) {
  if (const char* folder = std::getenv("RINGFALL_SHOTS")) {
    App().SaveScreenshot(std::string(folder) + "/" + name + ".png");
  }
}

}  // namespace ringfall
