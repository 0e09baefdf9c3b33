/*
 * Checks what is settled at launch: the language taken from the platform's answer, and the set-up
 * of test mode. Both start the application anew for each case and read the state after it has come
 * up.
 */
#include "battle/world/world_test.h"
#include "content/content.h"
#include "engine/host/locale.h"
#include "ui/forms/home_form.h"

namespace ringfall {
namespace {

using StartUpTest = WorldTest;

TEST_F(StartUpTest, ThePlatformChoosesTheLanguageUnlessItsAnswerNamesNone) {
  const std::pair<const char*, int> cases[] = {{"1", 1}, {"", 0}, {"1x", 0}, {"7", 0}, {"-1", 0}};
  // The valid answer comes first, so each bad one has to bring the selection back to 0. "1x" must
  // not pass as 1.
  for (const auto& [answer, selected] : cases) {
    sdk.locale = answer;
    LaunchAtHome();
    EXPECT_EQ(Locale::Selected(), selected) << answer;
  }
}

TEST_F(StartUpTest, TestModePlaysItsOwnPlayerAndItsOwnWavesOrAChosenRound) {
  StartAtRound(2);  // leaves a run that could be continued
  Quit();
  for (const bool selectLevel : {false, true}) {
    Application app(settings);
    sdk.Install();
    const auto wave = NewWave<KillUpToWave>();
    app.GetScene().Load([&](Node& root) {
      BuildGameScene(root, false);
      auto& game = root.Find("GameMgr").Get<GameMgr>();
      // Set while the scene loads, before the first frame runs.
      game.TestMode = true;
      game.SelectLvMode = selectLevel;
      game.SelectedLevel = 3;
      game.m_TestEnSpown.Waves = {wave};
      game.m_TestPlayerData = PlayerData::Load(PlayerData::kPath);
      game.m_TestPlayerData.PlayerAtrbLv.at(1).Lv = 3;
    });
    app.RunFrame(frameSeconds);
    EXPECT_EQ(Game().HasSaveData(), !selectLevel) << "the first pass's new game deletes it";
    EXPECT_FALSE(IsOpen(UIMgr::HomeForm->BtnResume));

    Game().NewGame();
    EXPECT_EQ(Game().GetCurPlayerData().Level, 3);
    // The selected level counts from 0, so 3 means round 4.
    EXPECT_EQ(Game().RoundNum(), selectLevel ? 4 : 1);
    EXPECT_EQ(Game().CurWave->Type(), selectLevel ? RoundType::FollowTarget : RoundType::KillUpTo);
  }
}

}  // namespace
}  // namespace ringfall
