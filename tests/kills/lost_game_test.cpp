#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>

#include "engine/small_disk.h"
#include "engine/undeletable.h"
#include "kills/playtest_process.h"
#include "kills/saves_on_disk.h"
#include "kills/seeds.h"

// The real game, in a process of its own, stopped in the frames between a death with no revive
// left and the results that follow it, ended there by a kill or by a request to quit, and then
// started again on what it left.
namespace ringfall {
namespace {

using namespace std::chrono_literals;
using engine::TempFolder;
using Lines = std::vector<std::string>;

constexpr auto kPatience = 120s;

// A skilled player takes the revive of its game and dies again later. The program runs no frame
// after the screen comes up, and ends there by the signal. Returns the saves as they were there.
SavesOnDisk EndOn(const TempFolder& folder, const std::string& screen, int signal) {
  PlaytestProcess game({"--player", "skilled", "--seed", "1", "--games", "1", "--data-dir",
                        folder.Path(), "--freeze-on", screen});
  EXPECT_TRUE(game.AwaitOutput("frozen on " + screen, kPatience)) << game.Output();
  const SavesOnDisk there = SavesOnDisk::Read(folder.Path());
  game.Signal(signal);
  const int status = game.Finish(kPatience);
  EXPECT_TRUE(signal == SIGKILL ? EndedBy(status, SIGKILL) : ExitedCleanly(status))
      << game.Output();
  return there;
}

// Starts the game again on the folder and quits it in the settings. Returns what it found.
std::string Restart(const TempFolder& folder) {
  PlaytestProcess game(
      {"--player", "scripted", "--seed", "1", "--hold", "settings", "--data-dir", folder.Path()});
  EXPECT_TRUE(game.AwaitOutput("holding on settings", kPatience)) << game.Output();
  game.Signal(SIGTERM);
  EXPECT_TRUE(ExitedCleanly(game.Finish(kPatience))) << game.Output();
  return game.Lines("launched with ").at(0);
}

// The first round that game `number` of the run began with, or 0.
int FirstRound(const PlaytestProcess& run, int number) {
  for (const std::string& line : run.Lines("game ")) {
    int game = 0, round = 0;
    if (std::sscanf(line.c_str(), "game %d round %d", &game, &round) == 2 && game == number) {
      return round;
    }
  }
  return 0;
}

// Plays on a folder whose disk refuses to let the run save go, saved as the second round began.
// The first game continues it and is lost; the second must begin afresh, not play the game that
// has ended, and pay for it, once more.
void ExpectTheEndedGameNotPlayedAgain(const std::string& folder, const std::string& cause) {
  PlaytestProcess run({"--player", "skilled", "--seed", "1", "--games", "2", "--data-dir", folder,
                       "--disk", "refusing"});
  EXPECT_TRUE(ExitedCleanly(run.Finish(kPatience))) << run.Output();
  EXPECT_EQ(FirstRound(run, 1), 2) << run.Output();
  EXPECT_EQ(FirstRound(run, 2), 1) << "the game that had ended was played again\n" << run.Output();
  EXPECT_EQ(run.Lines("refused: could not remove"),
            Lines{"refused: could not remove " + folder + "/SaveData.json: " + cause});
}

TEST(LostGame, WhoseRunSaveCannotBeDeletedIsNotPlayedAgainNorAfterARestart) {
  TempFolder folder;
  Seeds::VeteranWithARun(folder);
  const engine::Undeletable pinned(folder.Path("SaveData.json"));
  if (!pinned.Marked()) GTEST_SKIP() << engine::kCannotMarkUndeletable;
  ExpectTheEndedGameNotPlayedAgain(folder.Path(),
                                   "Operation not permitted; it is taken as removed from now on");
  EXPECT_EQ(Restart(folder), "launched with no run");
}

// A read-only disk keeps no note, so only this launch knows that the game has ended, and it saves
// nothing more.
TEST(LostGame, OnAReadOnlyDiskIsNotPlayedAgain) {
  TempFolder temp;
  const engine::SmallDisk disk(temp.Path("disk"));
  if (!disk.IsMounted()) GTEST_SKIP() << engine::kCannotMount;
  temp.Write("disk/PlayerSaveData.json", Seeds::kVeteranProfile);
  temp.Write("disk/SaveData.json", Seeds::kRunAtRoundTwo);
  ASSERT_TRUE(disk.MakeReadOnly());
  ExpectTheEndedGameNotPlayedAgain(temp.Path("disk"),
                                   "Read-only file system; it is taken as removed, and nothing "
                                   "else is saved until it can be removed or noted");
}

TEST(LostGame, BeforeItsResultsCanNeitherBeContinuedNorBePaidTwice) {
  // What a quit on the results keeps: the game's bests, and its reward paid once.
  TempFolder reference;
  Seeds::Veteran(reference);
  const SavesOnDisk unpaid = EndOn(reference, "game-over", SIGTERM);
  const SavesOnDisk settled = SavesOnDisk::Read(reference.Path());
  ASSERT_GT(settled.Coins(), unpaid.Coins());

  for (const int signal : {SIGKILL, SIGTERM}) {
    SCOPED_TRACE(signal == SIGKILL ? "killed" : "asked to quit");
    TempFolder folder;
    Seeds::Veteran(folder);
    const SavesOnDisk lost = EndOn(folder, "lost", signal);
    EXPECT_TRUE(lost.run.is_null()) << "the lost game could be continued from its last death on";
    const SavesOnDisk left = SavesOnDisk::Read(folder.Path());
    EXPECT_EQ(left.fault, "");
    EXPECT_TRUE(left.run.is_null());
    // A kill leaves the saves as they were at the death; a quit settles the game as it would on
    // its results, two frames later.
    const SavesOnDisk& expected = signal == SIGKILL ? lost : settled;
    EXPECT_EQ(left.Coins(), expected.Coins());
    EXPECT_EQ(left.Best(), expected.Best());

    EXPECT_EQ(Restart(folder), "launched with no run");
    EXPECT_EQ(SavesOnDisk::Read(folder.Path()).Coins(), left.Coins());
  }
}

}  // namespace
}  // namespace ringfall
