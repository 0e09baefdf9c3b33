#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <thread>

#include "kills/playtest_process.h"
#include "kills/saves_on_disk.h"
#include "kills/seeds.h"

// The real game, in a process of its own, killed with SIGKILL at every moment at which it saves,
// as chosen screens come up and at random times, then started again on what it left. With
// RINGFALL_LONG_KILLS set in the environment it makes 200 kills at random on each way, not 12.
namespace ringfall {
namespace {

using namespace std::chrono_literals;
using engine::TempFolder;
using Lines = std::vector<std::string>;

constexpr auto kPatience = 300s;
constexpr int kWorkers = 6;
constexpr char kEndOfGame[] = " at a game's end";

// A scripted way through the game from a save folder: the tutorial, rounds, cards, two lost
// games, their rewards, the shop and the settings.
struct Journey {
  const char* name;
  std::function<void(const TempFolder&)> seed;
  std::string seedNumber;
};

const Journey kJourneys[] = {
    {"a new player", [](const TempFolder&) {}, "1"},
    {"a player with a game to continue", Seeds::VeteranWithARun, "2"},
};

std::vector<std::string> Arguments(const Journey& journey, const TempFolder& folder, int games) {
  return {"--player",         "scripted",   "--seed",
          journey.seedNumber, "--games",    std::to_string(games),
          "--data-dir",       folder.Path()};
}

// The screens that come after a game has been lost, on which it must not be continued.
const std::string kResults[] = {"lost", "game-over", "reward", "payment"};

// The screens that the run came to, the tutorial's only by its first step and the lesson in the
// shop. The first screen of a run is where a kill ends its start-up.
std::vector<std::string> ScreensSeen(const PlaytestProcess& run) {
  const Lines seen = run.Lines("seen: ");
  std::vector<std::string> screens;
  if (seen.empty()) return screens;
  std::istringstream words(seen.front().substr(6));
  for (std::string word; words >> word;) {
    const bool lesson = word.starts_with("tutorial-");
    if (word.starts_with("advert-") || (lesson && word != "tutorial-1" && word != "tutorial-13")) {
      continue;
    }
    screens.push_back(word);
  }
  return screens;
}

bool LongForm() { return std::getenv("RINGFALL_LONG_KILLS") != nullptr; }

// What happened to one folder: the kill, the saves it left, and a start of the game on them.
struct Trial {
  int status = 0;
  Lines saves;
  SavesOnDisk left;
  int restartStatus = 0;
  std::string restartOutput;
  SavesOnDisk afterRestart;
};

// Runs the jobs on a few threads; each starts programs of its own.
void RunAll(std::vector<std::function<void()>>& jobs) {
  std::atomic<size_t> next = 0;
  std::vector<std::thread> workers;
  for (int i = 0; i < kWorkers; ++i) {
    workers.emplace_back([&] {
      for (size_t job; (job = next++) < jobs.size();) jobs[job]();
    });
  }
  for (std::thread& worker : workers) worker.join();
}

// How a run is killed: after its Nth save, as a screen comes up, or after a delay.
struct Kill {
  int afterSave = 0;
  std::string screen;
  std::chrono::microseconds delay{};
};

// Kills one run and starts the game again on its folder.
Trial Try(const Journey& journey, const Kill& kill) {
  TempFolder folder;
  journey.seed(folder);
  std::vector<std::string> arguments = Arguments(journey, folder, 2);
  if (kill.afterSave > 0) {
    arguments.insert(arguments.end(), {"--kill-after-save", std::to_string(kill.afterSave)});
  }
  if (!kill.screen.empty()) arguments.insert(arguments.end(), {"--kill-on", kill.screen});
  const bool byDelay = kill.afterSave == 0 && kill.screen.empty();
  Trial trial;
  {
    PlaytestProcess game(arguments);
    if (byDelay) {
      game.AwaitOutput("no such text", kill.delay);
      game.Signal(SIGKILL);
    }
    trial.status = game.Finish(kPatience);
    trial.saves = game.Lines("save ");
  }
  trial.left = SavesOnDisk::Read(folder.Path());
  PlaytestProcess restart(Arguments(journey, folder, 1));
  trial.restartStatus = restart.Finish(kPatience);
  trial.restartOutput = restart.Output();
  trial.afterRestart = SavesOnDisk::Read(folder.Path());
  return trial;
}

// After every kill: the files parse, nothing went back, a purchase is whole, a game that has
// ended cannot be continued, and the game starts again and plays on.
void CheckTrial(const Trial& trial, const SavesOnDisk& before, bool oneSaveAfter, bool ended) {
  EXPECT_TRUE(EndedBy(trial.status, SIGKILL)) << "the kill came too late";
  EXPECT_EQ(trial.left.fault, "") << "does not parse";
  EXPECT_EQ(CheckProgress(before, trial.left, oneSaveAfter).value_or(""), "");
  if (ended) {
    EXPECT_TRUE(trial.left.run.is_null()) << "a game that has ended can be continued";
    EXPECT_EQ(trial.restartOutput.find("continue at"), std::string::npos);
  }
  EXPECT_TRUE(ExitedCleanly(trial.restartStatus)) << trial.restartOutput;
  EXPECT_EQ(trial.afterRestart.fault, "");
  EXPECT_EQ(CheckProgress(trial.left, trial.afterRestart, false).value_or(""), "");
}

TEST(Kills, NoMomentOfAScriptedGameLosesOrDoublesAnything) {
  int chosen = 0, atRandom = 0;
  for (const Journey& journey : kJourneys) {
    SCOPED_TRACE(journey.name);
    TempFolder reference;
    journey.seed(reference);
    const SavesOnDisk seed = SavesOnDisk::Read(reference.Path());
    const auto began = PlaytestProcess::Clock::now();
    PlaytestProcess whole(Arguments(journey, reference, 2));
    ASSERT_TRUE(ExitedCleanly(whole.Finish(kPatience))) << whole.Output();
    const auto lasted = PlaytestProcess::Clock::now() - began;
    const Lines saves = whole.Lines("save ");
    ASSERT_GE(saves.size(), 12u);
    ASSERT_TRUE(std::ranges::any_of(saves, [](auto& line) { return line.ends_with(kEndOfGame); }));

    const std::vector<std::string> screens = ScreensSeen(whole);

    const int randomKills = LongForm() ? 200 : 12;
    std::vector<Kill> plan;
    for (size_t n = 1; n <= saves.size(); ++n) plan.push_back({.afterSave = static_cast<int>(n)});
    for (const std::string& screen : screens) plan.push_back({.screen = screen});
    std::mt19937 random(7);
    for (int i = 0; i < randomKills; ++i) {
      plan.push_back({.delay = std::chrono::duration_cast<std::chrono::microseconds>(
                          lasted * std::uniform_real_distribution<double>(0, 1)(random))});
    }
    std::vector<Trial> trials(plan.size());
    std::vector<std::function<void()>> jobs;
    for (size_t i = 0; i < plan.size(); ++i) {
      jobs.emplace_back([&, i] { trials[i] = Try(journey, plan[i]); });
    }
    RunAll(jobs);

    for (size_t n = 1; n <= saves.size(); ++n) {
      SCOPED_TRACE(saves[n - 1]);
      const Trial& trial = trials[n - 1];
      EXPECT_EQ(trial.saves, Lines(saves.begin(), saves.begin() + n)) << "the kill came elsewhere";
      const SavesOnDisk& before = n == 1 ? seed : trials[n - 2].left;
      CheckTrial(trial, before, true, saves[n - 1].ends_with(kEndOfGame));
    }
    for (size_t i = 0; i < screens.size(); ++i) {
      SCOPED_TRACE("on the screen " + screens[i]);
      const bool ended = std::ranges::count(kResults, screens[i]) > 0;
      CheckTrial(trials[saves.size() + i], seed, false, ended);
    }
    for (int i = 0; i < randomKills; ++i) {
      SCOPED_TRACE(testing::Message() << "random kill " << i);
      const Trial& trial = trials[saves.size() + screens.size() + i];
      // A kill after the whole way found nothing left to kill; that is no failure of the game.
      if (ExitedCleanly(trial.status)) continue;
      CheckTrial(trial, seed, false, false);
      ++atRandom;
    }
    chosen += static_cast<int>(saves.size() + screens.size());
    std::cout << journey.name << ": killed after each of " << saves.size()
              << " saves, and on each of " << screens.size() << " screens\n";
  }
  std::cout << "killed the game " << chosen + atRandom << " times: at " << chosen
            << " distinct chosen moments, and " << atRandom << " times at random\n";
  RecordProperty("kills", chosen + atRandom);
}

}  // namespace
}  // namespace ringfall
