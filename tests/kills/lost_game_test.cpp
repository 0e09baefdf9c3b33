#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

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
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr auto kPatience = 120s;

// A skilled player takes the revive of its game and dies again later. The program runs no frame
// after the screen comes up; `there` runs then, and the signal ends the program. Returns what the
// program said.
std::string PlayTo(const std::string& folder, const std::string& screen, int signal,
                   const Lines& more, const std::function<void()>& there) {
  Lines arguments{"--player", "skilled",    "--seed", "1",           "--games",
                  "1",        "--data-dir", folder,   "--freeze-on", screen};
  arguments.insert(arguments.end(), more.begin(), more.end());
  PlaytestProcess game(arguments);
  EXPECT_TRUE(game.AwaitOutput("frozen on " + screen, kPatience)) << game.Output();
  there();
  game.Signal(signal);
  const int status = game.Finish(kPatience);
  EXPECT_TRUE(signal == SIGKILL ? EndedBy(status, SIGKILL) : ExitedCleanly(status))
      << game.Output();
  return game.Output();
}

// Returns the saves as they were on the screen.
SavesOnDisk EndOn(const TempFolder& folder, const std::string& screen, int signal) {
  SavesOnDisk there;
  PlayTo(folder.Path(), screen, signal, {}, [&] { there = SavesOnDisk::Read(folder.Path()); });
  return there;
}

// Loses the game on a folder that is expected to refuse changes, and quits on the screen of the
// last death, which pays the results. `meanwhile` runs between that death and the payment.
std::string LoseAndQuit(
    const std::string& folder, const std::function<void()>& meanwhile = [] {}) {
  return PlayTo(folder, "lost", SIGTERM, {"--disk", "refusing"}, meanwhile);
}

// Starts the game again on the folder and quits it in the settings. Returns what it found.
std::string Restart(const std::string& folder) {
  PlaytestProcess game(
      {"--player", "scripted", "--seed", "1", "--hold", "settings", "--data-dir", folder});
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
  EXPECT_EQ(Restart(folder.Path()), "launched with no run");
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

    EXPECT_EQ(Restart(folder.Path()), "launched with no run");
    EXPECT_EQ(SavesOnDisk::Read(folder.Path()).Coins(), left.Coins());
  }
}

// The last death can neither remove the run save nor leave its note, since the disk takes no
// change at that moment; on the screen of that death it takes them again, and the results are
// paid. That payment must not land while the ended game can still be read back.
TEST(LostGame, WhoseRemovalTheDiskRefusedAtTheDeathIsPaidOnceAndNotContinued) {
  TempFolder reference;
  Seeds::VeteranWithARun(reference);
  const int unpaid = SavesOnDisk::Read(reference.Path()).Coins();
  EndOn(reference, "lost", SIGTERM);
  const int paid = SavesOnDisk::Read(reference.Path()).Coins();
  ASSERT_GT(paid, unpaid);

  // Full, with a run save that cannot be removed at all, so that it can only be noted; or read
  // only, so that it can be removed once the disk is writable again.
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "full disk" : "read-only disk");
    TempFolder temp;
    const engine::SmallDisk disk(temp.Path("disk"));
    if (!disk.IsMounted()) GTEST_SKIP() << engine::kCannotMount;
    const std::string folder = temp.Path("disk");
    temp.Write("disk/PlayerSaveData.json", Seeds::kVeteranProfile);
    temp.Write("disk/SaveData.json", Seeds::kRunAtRoundTwo);
    std::optional<engine::Undeletable> pinned;
    if (full) {
      pinned.emplace(folder + "/SaveData.json");
      if (!pinned->Marked()) GTEST_SKIP() << engine::kCannotMarkUndeletable;
      disk.Fill();
    } else {
      ASSERT_TRUE(disk.MakeReadOnly());
    }
    LoseAndQuit(folder, [&] {
      EXPECT_TRUE(fs::exists(folder + "/SaveData.json"));
      EXPECT_FALSE(fs::exists(folder + "/SaveData.json.removed"))
          << "the disk took the note at the death";
      if (full) {
        disk.Empty();
      } else {
        EXPECT_TRUE(disk.MakeWritable());
      }
    });
    EXPECT_EQ(SavesOnDisk::Read(folder).Coins(), paid);

    EXPECT_EQ(Restart(folder), "launched with no run");
    EXPECT_EQ(SavesOnDisk::Read(folder).Coins(), paid);
  }
}

// As a copy keeps a folder: its files and their times, though not what marks the disk keeps.
void CopyKeepingTimes(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive);
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    struct stat status {};
    ASSERT_EQ(lstat(entry.path().c_str(), &status), 0);
    const timespec times[2] = {status.st_atim, status.st_mtim};
    const fs::path copy = to / fs::relative(entry.path(), from);
    ASSERT_EQ(utimensat(AT_FDCWD, copy.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << copy;
  }
}

// The folder of a game whose run save could not be removed, noted as removed, is copied onto
// another disk, where every file is a new one: the note must still tell the ended game.
TEST(LostGame, WhoseRunSaveCannotBeDeletedIsNotOfferedAgainFromACopyOnAnotherDisk) {
  TempFolder folder, elsewhere;
  Seeds::VeteranWithARun(folder);
  const engine::SmallDisk disk(elsewhere.Path("disk"));
  if (!disk.IsMounted()) GTEST_SKIP() << engine::kCannotMount;
  const engine::Undeletable pinned(folder.Path("SaveData.json"));
  if (!pinned.Marked()) GTEST_SKIP() << engine::kCannotMarkUndeletable;
  LoseAndQuit(folder.Path());
  ASSERT_TRUE(fs::exists(folder.Path("SaveData.json.removed")));

  const std::string copy = elsewhere.Path("disk");
  CopyKeepingTimes(folder.Path(), copy);
  const int coins = SavesOnDisk::Read(copy).Coins();
  EXPECT_EQ(Restart(copy), "launched with no run");
  EXPECT_EQ(SavesOnDisk::Read(copy).Coins(), coins);
}

// A folder stands where the note goes, and a run save that cannot be removed. The folder must not
// leave the ended game to be offered on every launch, nor be lost, and the log must say what
// became of it.
TEST(LostGame, WhoseNoteIsBarredByAFolderIsNotOfferedAgainAndTheLogSaysWhy) {
  TempFolder folder;
  Seeds::VeteranWithARun(folder);
  folder.Write("SaveData.json.removed/keepsake", "not a note");
  const engine::Undeletable pinned(folder.Path("SaveData.json"));
  if (!pinned.Marked()) GTEST_SKIP() << engine::kCannotMarkUndeletable;
  const std::string log = LoseAndQuit(folder.Path());

  const std::string note = folder.Path("SaveData.json.removed");
  EXPECT_NE(log.find("told: " + note + " is no note; it is kept as " + note + ".damaged-1\n"),
            std::string::npos)
      << log;

  const int coins = SavesOnDisk::Read(folder.Path()).Coins();
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE(launch);
    EXPECT_EQ(Restart(folder.Path()), "launched with no run");
    EXPECT_EQ(SavesOnDisk::Read(folder.Path()).Coins(), coins);
  }
  EXPECT_EQ(folder.Read("SaveData.json.removed.damaged-1/keepsake"), "not a note")
      << "what stood at " << note << " is gone";
}

}  // namespace
}  // namespace ringfall
