#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <regex>

#include "kills/playtest_process.h"
#include "kills/saves_on_disk.h"
#include "kills/seeds.h"

// The real game, in a process of its own, asked by a signal to quit as the system would ask it.
namespace ringfall {
namespace {

using namespace std::chrono_literals;
using engine::TempFolder;

constexpr auto kPatience = 120s;

class OrderlyQuit : public testing::TestWithParam<int> {
 protected:
  OrderlyQuit() { Seeds::Veteran(folder); }

  // Plays up to the screen, where the game waits, and returns what it said there.
  std::string HoldOn(PlaytestProcess& game, const std::string& screen) {
    const std::string news = "holding on " + screen;
    EXPECT_TRUE(game.AwaitOutput(news, kPatience)) << game.Output();
    EXPECT_TRUE(game.AwaitOutput("\n", 1s));
    const std::string& output = game.Output();
    const size_t begin = output.find(news);
    return output.substr(begin, output.find('\n', begin) - begin);
  }
  void QuitBySignal(PlaytestProcess& game) {
    game.Signal(GetParam());
    EXPECT_TRUE(ExitedCleanly(game.Finish(kPatience))) << game.Output();
    EXPECT_NE(game.Output().find("quitting, as asked by a signal"), std::string::npos);
  }
  std::vector<std::string> Arguments(const std::string& screen) const {
    return {"--player", "scripted", "--seed", "1", "--hold", screen, "--data-dir", folder.Path()};
  }
  static double NumberAfter(const std::string& line, const std::string& word) {
    std::smatch match;
    EXPECT_TRUE(std::regex_search(line, match, std::regex(word + " ([0-9.]+)"))) << line;
    return match.empty() ? 0 : std::stod(match[1]);
  }

  TempFolder folder;
};

TEST_P(OrderlyQuit, KeepsAVolumeMovedInTheSettings) {
  PlaytestProcess game(Arguments("settings"));
  const double music = NumberAfter(HoldOn(game, "settings"), "music at");
  EXPECT_LT(music, 0.7);
  QuitBySignal(game);
  const SavesOnDisk saves = SavesOnDisk::Read(folder.Path());
  ASSERT_TRUE(saves.profile.is_object());
  EXPECT_NEAR(saves.profile.at("MusicVolume").get<double>(), music, 1e-6);
}

TEST_P(OrderlyQuit, OnTheResultsPaysOnceAndLeavesNothingToContinue) {
  PlaytestProcess game(Arguments("game-over"));
  const int reward = static_cast<int>(NumberAfter(HoldOn(game, "game-over"), "reward"));
  const SavesOnDisk then = SavesOnDisk::Read(folder.Path());
  EXPECT_TRUE(then.run.is_null());
  QuitBySignal(game);
  EXPECT_EQ(SavesOnDisk::Read(folder.Path()).Coins(), then.Coins() + reward);

  PlaytestProcess again(Arguments("settings"));
  HoldOn(again, "settings");
  QuitBySignal(again);
  EXPECT_NE(again.Output().find("launched with no run"), std::string::npos);
  EXPECT_EQ(SavesOnDisk::Read(folder.Path()).Coins(), then.Coins() + reward);
}

// As the system asks: to stop, from the keyboard, and when the terminal closes or the player logs
// out.
INSTANTIATE_TEST_SUITE_P(Signals, OrderlyQuit, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string("SIG") + sigabbrev_np(info.param);
                         });

}  // namespace
}  // namespace ringfall
