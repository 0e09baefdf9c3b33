/*
 * Drives the real game into stuck or inconsistent states and expects the playtester's checks to
 * complain. Each test first shows that they stay silent while nothing is wrong. The stuck states
 * go through Watch, which runs the game second by second; the broken saves, coins and places are
 * put to their checks directly.
 */
#include <filesystem>
#include <limits>

#include "battle/progression/const.h"
#include "enemies/enemy_obj.h"
#include "engine/host/prefs.h"
#include "engine/time/clock.h"
#include "playtest/stuck_watch.h"
#include "support/game_test.h"
#include "ui/forms/home_form.h"

namespace ringfall::playtest {
namespace {

// The playtester's passes mean something only if its checks notice a broken game.
class PlaytestChecks : public GameTest {
 protected:
  // What the watch says within the time, or nothing.
  std::string Watch(int seconds) {
    // A new watch for each call, so that time counted in one state does not carry over to the
    // next.
    StuckWatch watch;
    for (int i = 0; i < seconds; ++i) {
      RunSeconds(1);
      if (const Complaint verdict = watch.Check(1)) return *verdict;
    }
    return "";
  }
  void ExpectStuck(const std::string& sign) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, sign, Watch(40));
  }
};

TEST_F(PlaytestChecks, NoticeEachWayOfBeingStuck) {
  LaunchAtHome();
  EXPECT_EQ(Watch(20), "");
  UIMgr::HomeForm->Close();
  ExpectStuck("nothing could be pressed");

  StartQuietRound();
  Game().PauseGame();
  // A paused game stands still by right, unlike the zero time scale below, which is set without a
  // pause.
  EXPECT_EQ(Watch(20), "");

  StartQuietRound();
  Clock::SetTimeScale(0);
  ExpectStuck("time has stood still");

  StartQuietRound();
  Player().OnRoundOver();
  ExpectStuck("the robot has been held");

  StartQuietRound();
  ExpectStuck("no enemy, zone or boss");

  Quit();
  // Removed after Quit, so that no guide step is left and the next launch meets the tutorial.
  std::filesystem::remove_all(settings.dataFolder);
  Launch();
  ExpectStuck("a step of the tutorial");
}

TEST_F(PlaytestChecks, NoticeBrokenInvariants) {
  StartQuietRound();
  SaveCheck saves;
  saves.Accept();
  Game().AutoSaveGame();
  PlayerServers::Init().AddCoin(5);
  EXPECT_FALSE(saves.Check() || CheckRules() || CheckPlaces());

  Prefs::Write(Const::SaveData, R"({"GameRound":3})");
  EXPECT_TRUE(saves.Check());
  Prefs::Write(Const::PlayerSaveData, R"({"CoinNum":4})");
  EXPECT_TRUE(saves.Check());

  PlayerServers::Init().Data.CoinNum = -2;  // which no purchase or reward can make
  EXPECT_TRUE(CheckRules());

  ArenaCheck arena;
  Spawn("Enemy", {60, 0});
  EXPECT_FALSE(arena.Check());
  RunFrames(3);
  // The enemy at x = 60 passes the first look and is reported only after some frames out there.
  EXPECT_TRUE(arena.Check());

  // NaN compares false with any bound, so a plain range comparison would not catch it.
  Scene::Current().Root().AddChild("Lost", {std::numeric_limits<float>::quiet_NaN(), 0});
  EXPECT_TRUE(CheckPlaces());
}

}  // namespace
}  // namespace ringfall::playtest
