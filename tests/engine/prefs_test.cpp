#include "engine/host/prefs.h"
#include "engine/as_nobody.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

#include "engine/scene_test.h"
#include "engine/small_disk.h"
#include "engine/temp_folder.h"
#include "engine/undeletable.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// While it lives, no file can grow beyond a few bytes.
class FullDisk {
 public:
  FullDisk() : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_Limit);
    const rlimit tiny{4, m_Limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_Limit);
    std::signal(SIGXFSZ, m_Handler);
  }

 private:
  void (*m_Handler)(int);
  rlimit m_Limit;
};

// From now on, every call of this kind that this process makes fails with `error`, or only those
// on the file or folder open under `number`, as on a failing disk. There is no going back.
bool FailCalls(int call, int error, std::optional<int> number = std::nullopt) {
  const auto kind = static_cast<uint32_t>(call);
  const uint8_t skip = number ? 3 : 1;
  std::vector<sock_filter> code = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kind, 0, skip),
  };
  if (number) {
    code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));
    code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(*number), 0, 1));
  }
  code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<uint32_t>(error)));
  code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{.len = static_cast<unsigned short>(code.size()), .filter = code.data()};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Locks fail as on a disk without locks, such as a network disk whose lock service is missing.
bool TakeAwayLocks() { return FailCalls(SYS_flock, ENOLCK); }

class PrefsTest : public SceneTest {
 protected:
  PrefsTest() { Prefs::UseFolder(temp.Path("data/game")); }
  auto CountFiles() const {
    // Beside the store's lock.
    return std::ranges::count_if(fs::recursive_directory_iterator(temp.Path()),
                                 [](const auto& entry) {
                                   return entry.is_regular_file() && !entry.is_symlink() &&
                                          entry.path().filename() != "saves.lock";
                                 });
  }

  // The log must give the cause, not the missing file that comes of it.
  void ExpectNoClaim(const std::string& folder, const std::string& cause) {
    SCOPED_TRACE(folder);
    Prefs::UseFolder(folder);
    log.lines.clear();
    EXPECT_FALSE(Prefs::Has("Save"));
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"could not claim " + folder + "/saves.lock (" + cause +
                                       "); another running copy of the game saving "
                                       "there would not be noticed"});
  }

  // Saves "finished", then removes it while the disk will not let it go, so that it is noted.
  // Returns false where the test cannot make it undeletable.
  bool EndAGameThatCannotBeRemoved() {
    EXPECT_TRUE(Prefs::Write("Save", "finished"));
    const Undeletable pinned(Prefs::Folder() + "/Save.json");
    if (!pinned.Marked()) return false;
    Prefs::Remove("Save");
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    return true;
  }

  TempFolder temp;
};

TEST_F(PrefsTest, StoresTextsInMemoryAndOnDiskAlike) {
  for (const std::string& folder : {std::string(), temp.Path("data/game").string()}) {
    Prefs::UseFolder(folder);
    EXPECT_EQ(Prefs::Read("Save"), std::nullopt);
    EXPECT_TRUE(Prefs::Write("Save", "a long first text"));
    EXPECT_TRUE(Prefs::Write("Save", "金币\r\n"));
    EXPECT_EQ(Prefs::Read("Save"), "金币\r\n");
    EXPECT_TRUE(Prefs::Write("Other", ""));
    EXPECT_EQ(Prefs::Read("Other"), "");
    Prefs::Remove("Other");
    Prefs::Remove("Other");
    EXPECT_FALSE(Prefs::Has("Other"));
  }
  EXPECT_EQ(temp.Read("data/game/Save.json"), "金币\r\n");
  EXPECT_EQ(CountFiles(), 1);
}

TEST_F(PrefsTest, AKeyCannotNameAPath) {
  temp.Write("data/outside.json", "private");
  for (const std::string& key : {std::string("../outside"), temp.Path("data/outside").string(),
                                 std::string(), std::string("a\0b", 3)}) {
    EXPECT_FALSE(Prefs::Write(key, "text"));
    EXPECT_EQ(Prefs::Read(key), std::nullopt);
    Prefs::KeepDamaged(key);
    Prefs::Remove(key);
    EXPECT_EQ(log.TakeErrors().size(), 4u);
  }
  EXPECT_EQ(temp.Read("data/outside.json"), "private");
  EXPECT_EQ(CountFiles(), 1);
}

TEST_F(PrefsTest, AFullDiskLeavesTheOldTextAndNoLitter) {
  Prefs::Write("Save", "old");
  bool written;
  {
    const FullDisk full;
    written = Prefs::Write("Save", "a text that does not fit");
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_EQ(Prefs::Read("Save"), "old");
  EXPECT_EQ(CountFiles(), 1);
  EXPECT_TRUE(Prefs::Write("Save", "there is room again"));
}

TEST_F(PrefsTest, AReadOnlyFolderLeavesTheOldText) {
  Prefs::Write("Save", "old");
  const fs::perms writable = fs::status(Prefs::Folder()).permissions();
  fs::permissions(Prefs::Folder(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    const AsNobody nobody;
    if (!nobody.Dropped()) GTEST_SKIP() << "cannot give up being root";
    EXPECT_FALSE(Prefs::Write("Save", "new"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    // Nor can it be removed, but from then on it reads as gone.
    Prefs::Remove("Save");
    const std::string path = Prefs::Folder() + "/Save.json";
    EXPECT_EQ(log.TakeErrors(),
              (std::vector<std::string>{
                  "could not look at " + path + ": Permission denied",
                  "could not remove " + path +
                      ": Permission denied; it is taken as removed, and nothing else is saved "
                      "until it can be removed or noted"}));
    EXPECT_FALSE(Prefs::Has("Save"));
  }
  fs::permissions(Prefs::Folder(), writable);
  EXPECT_EQ(temp.Read("data/game/Save.json"), "old");
}

// A save that the disk does not let go reads as removed from then on, until a new text takes its
// place; and where a note can be left beside it, later runs take it as removed too.
TEST_F(PrefsTest, ASaveThatCannotBeRemovedReadsAsGone) {
  const std::string path = Prefs::Folder() + "/Save.json";
  ASSERT_TRUE(Prefs::Write("Save", "finished"));
  {
    Undeletable pinned(path);
    if (!pinned.Marked()) GTEST_SKIP() << kCannotMarkUndeletable;
    Prefs::Remove("Save");
    EXPECT_EQ(log.TakeErrors(),
              std::vector<std::string>{"could not remove " + path +
                                       ": Operation not permitted; it is taken as removed from "
                                       "now on"});
    for (const bool later : {false, true}) {
      SCOPED_TRACE(later ? "in a later run" : "in the same run");
      if (later) Prefs::UseFolder(Prefs::Folder());
      EXPECT_FALSE(Prefs::Has("Save"));
      EXPECT_EQ(Prefs::Read("Save"), std::nullopt);
      // Nothing is tried on what is gone.
      Prefs::Remove("Save");
      Prefs::KeepDamaged("Save");
      EXPECT_TRUE(log.TakeErrors().empty());
      EXPECT_TRUE(log.lines.empty());
    }
    // A text that cannot take its place changes nothing.
    EXPECT_FALSE(Prefs::Write("Save", "next game"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(Prefs::Read("Save"), std::nullopt);
  }
  EXPECT_TRUE(Prefs::Write("Save", "next game"));
  for (const bool later : {false, true}) {
    if (later) Prefs::UseFolder(Prefs::Folder());
    EXPECT_EQ(Prefs::Read("Save"), "next game");
  }
  EXPECT_EQ(CountFiles(), 1) << "the note was left";
}

// Where a save can neither be removed nor noted as removed at the moment, nothing else is saved
// beside it until one of the two can be done, so that a later run never finds a game that has
// ended beside what it paid.
TEST_F(PrefsTest, ARemovalThatCannotBeNotedIsSettledBeforeAnythingElseIsSaved) {
  const std::string path = Prefs::Folder() + "/Save.json";
  const std::string note = path + ".removed";
  struct Refusal {
    const char* label;
    bool undeletable;
    // Makes the disk refuse, and then take writes again.
    std::function<void(const SmallDisk&)> refuse, relent;
    const char* cause;
    // What becomes of the save once the disk takes writes again.
    const char* settled;
  };
  const Refusal refusals[] = {
      {"an undeletable save on a full disk", true, [](const SmallDisk& disk) { disk.Fill(); },
       [](const SmallDisk& disk) { disk.Empty(); }, "No space left on device", "noted as removed"},
      {"a read-only disk", false, [](const SmallDisk& disk) { ASSERT_TRUE(disk.MakeReadOnly()); },
       [](const SmallDisk& disk) { ASSERT_TRUE(disk.MakeWritable()); }, "Read-only file system",
       "removed"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.label);
    const SmallDisk disk(Prefs::Folder());
    if (!disk.IsMounted()) GTEST_SKIP() << kCannotMount;
    Prefs::UseFolder(Prefs::Folder());
    ASSERT_TRUE(Prefs::Write("Save", "finished"));
    ASSERT_TRUE(Prefs::Write("Profile", "unpaid"));
    std::optional<Undeletable> pinned;
    if (refusal.undeletable) {
      pinned.emplace(path);
      if (!pinned->Marked()) GTEST_SKIP() << kCannotMarkUndeletable;
    }
    refusal.refuse(disk);
    Prefs::Remove("Save");
    const std::string removal = refusal.undeletable ? "Operation not permitted" : refusal.cause;
    EXPECT_EQ(log.TakeErrors(),
              (std::vector<std::string>{
                  fmt::format("could not note {}: {}", note, refusal.cause),
                  fmt::format("could not remove {}: {}; it is taken as removed, and nothing else "
                              "is saved until it can be removed or noted",
                              path, removal)}));
    EXPECT_FALSE(Prefs::Has("Save"));
    EXPECT_FALSE(Prefs::Write("Profile", "paid"));
    EXPECT_EQ(log.TakeErrors(),
              std::vector<std::string>{fmt::format(
                  "could not save {}/Profile.json: {} could neither be removed nor noted as "
                  "removed ({})",
                  Prefs::Folder(), path, refusal.cause)});

    refusal.relent(disk);
    EXPECT_TRUE(Prefs::Write("Profile", "paid"));
    EXPECT_EQ(log.lines,
              std::vector<std::string>{fmt::format("{} could be {} now", path, refusal.settled)});
    log.lines.clear();
    Prefs::UseFolder(Prefs::Folder());
    EXPECT_FALSE(Prefs::Has("Save")) << "a later run finds the ended game beside its payment";
    EXPECT_EQ(Prefs::Read("Profile"), "paid");
  }
}

// What stands where a removal waits when the next write comes is judged by what it holds: a text
// put there by hand since is left alone, while one that cannot be read just then is still the
// removed one.
TEST_F(PrefsTest, AWaitingRemovalTakesAwayOnlyWhatItRemoved) {
  const std::string path = Prefs::Folder() + "/Save.json";
  const std::vector<std::pair<const char*, bool>> cases = {{"put back by hand", true},
                                                           {"unreadable for a moment", false}};
  for (const auto& [label, byHand] : cases) {
    SCOPED_TRACE(label);
    const SmallDisk disk(Prefs::Folder());
    if (!disk.IsMounted()) GTEST_SKIP() << kCannotMount;
    Prefs::UseFolder(Prefs::Folder());
    ASSERT_TRUE(Prefs::Write("Save", "finished"));
    ASSERT_TRUE(disk.MakeReadOnly());
    Prefs::Remove("Save");
    log.TakeErrors();
    ASSERT_TRUE(disk.MakeWritable());
    if (byHand) {
      temp.Write("data/game/Save.json", "restored");
      EXPECT_TRUE(Prefs::Write("Profile", "paid"));
    } else {
      const pid_t child = fork();
      if (child == 0) {
        alarm(10);
        if (!FailCalls(SYS_read, EIO)) _exit(3);
        const bool wrote = Prefs::Write("Profile", "paid");
        log.lines.clear();
        _exit(wrote ? 0 : 1);
      }
      int status = -1;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status));
      if (WEXITSTATUS(status) == 3)
        GTEST_SKIP() << "this machine does not let the test filter calls";
      EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    Prefs::UseFolder(Prefs::Folder());
    EXPECT_EQ(Prefs::Read("Save"), byHand ? std::optional<std::string>("restored") : std::nullopt);
    EXPECT_EQ(Prefs::Read("Profile"), "paid");
    log.lines.clear();
  }
}

// A folder that is taken away while a removal waits is not where the save went: nothing is saved
// until that folder is back, and then the removal is done there.
TEST_F(PrefsTest, AWaitingRemovalIsNotDoneByAFolderThatWentAway) {
  const SmallDisk disk(temp.Path("disk"));
  if (!disk.IsMounted()) GTEST_SKIP() << kCannotMount;
  const std::string folder = Prefs::Folder();
  const auto attach = [&] {
    return mount(temp.Path("disk").c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
  };
  fs::create_directories(folder);
  ASSERT_TRUE(attach());
  Prefs::UseFolder(folder);
  ASSERT_TRUE(Prefs::Write("Save", "finished"));
  ASSERT_TRUE(disk.MakeReadOnly());
  Prefs::Remove("Save");
  log.TakeErrors();
  ASSERT_EQ(umount2(folder.c_str(), MNT_DETACH), 0);
  ASSERT_TRUE(disk.MakeWritable());

  // Not even a new text of the removed key itself.
  for (const char* key : {"Profile", "Save"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(Prefs::Write(key, "new"));
    EXPECT_EQ(log.TakeErrors(),
              std::vector<std::string>{fmt::format(
                  "could not save {}/{}.json: {}/Save.json could neither be removed nor noted as "
                  "removed (the save folder is no longer the one it was)",
                  folder, key, folder)});
    EXPECT_FALSE(fs::exists(fmt::format("{}/{}.json", folder, key)));
  }

  ASSERT_TRUE(attach());
  EXPECT_TRUE(Prefs::Write("Profile", "paid"));
  log.lines.clear();
  Prefs::UseFolder(folder);
  EXPECT_FALSE(Prefs::Has("Save"));
  EXPECT_EQ(Prefs::Read("Profile"), "paid");
  umount2(folder.c_str(), MNT_DETACH);
}

// A note names what the removed text held, not where it lay, so it holds in a copy of the folder
// on another disk; a text written later reads, even one of the same bytes.
TEST_F(PrefsTest, ANoteHoldsInACopyOfTheFolder) {
  const std::string path = Prefs::Folder() + "/Save.json";
  if (!EndAGameThatCannotBeRemoved()) GTEST_SKIP() << kCannotMarkUndeletable;
  const SmallDisk other(temp.Path("other"));
  if (!other.IsMounted()) GTEST_SKIP() << kCannotMount;
  const std::string copy = temp.Path("other/game");
  fs::copy(Prefs::Folder(), copy, fs::copy_options::recursive);
  Prefs::UseFolder(copy);
  EXPECT_FALSE(Prefs::Has("Save"));
  EXPECT_EQ(Prefs::Read("Save"), std::nullopt);

  ASSERT_TRUE(Prefs::Write("Save", "finished"));
  for (const bool later : {false, true}) {
    if (later) Prefs::UseFolder(copy);
    EXPECT_EQ(Prefs::Read("Save"), "finished");
  }
  EXPECT_FALSE(fs::exists(copy + "/Save.json.removed"));
}

// A note that cannot be taken away once its removal is over hides nothing in this run.
TEST_F(PrefsTest, ANoteThatCannotBeTakenAwayHidesNoNewText) {
  const std::string path = Prefs::Folder() + "/Save.json";
  if (!EndAGameThatCannotBeRemoved()) GTEST_SKIP() << kCannotMarkUndeletable;
  const Undeletable pinned(path + ".removed");
  ASSERT_TRUE(pinned.Marked());
  ASSERT_TRUE(Prefs::Write("Save", "finished"));
  EXPECT_EQ(log.lines, std::vector<std::string>{"could not remove " + path +
                                                ".removed: Operation not permitted"});
  log.lines.clear();
  EXPECT_EQ(Prefs::Read("Save"), "finished");
}

// Notes of the older form named the disk and the file's number; they still hold where the file
// has stayed.
TEST_F(PrefsTest, AnOlderNoteStillHolds) {
  const std::string path = Prefs::Folder() + "/Save.json";
  ASSERT_TRUE(Prefs::Write("Save", "finished"));
  struct stat status {};
  ASSERT_EQ(lstat(path.c_str(), &status), 0);
  temp.Write("data/game/Save.json.removed",
             fmt::format("{} {} {} {}\n", status.st_dev, status.st_ino, status.st_size,
                         status.st_mtim.tv_sec * 1'000'000'000ull + status.st_mtim.tv_nsec));
  Prefs::UseFolder(Prefs::Folder());
  EXPECT_FALSE(Prefs::Has("Save"));
  // Written anew, so that a copy keeps it.
  EXPECT_TRUE(temp.Read("data/game/Save.json.removed").starts_with("text 8 "));
  ASSERT_TRUE(Prefs::Write("Save", "next game"));
  Prefs::UseFolder(Prefs::Folder());
  EXPECT_EQ(Prefs::Read("Save"), "next game");
}

// Whatever else stands where the note belongs is kept aside, as a damaged text is, and the note
// is written.
TEST_F(PrefsTest, WhatStandsInTheNotesPlaceIsKeptAside) {
  const std::string path = Prefs::Folder() + "/Save.json";
  const std::string note = path + ".removed";
  const std::vector<std::pair<const char*, std::function<void()>>> oddities = {
      {"a folder",
       [&] {
         fs::create_directory(note);
         std::ofstream(note + "/inside") << "x";
       }},
      {"a pipe", [&] { mkfifo(note.c_str(), 0644); }},
      {"a link", [&] { fs::create_symlink(temp.Path("outside"), note); }},
      {"garbage", [&] { std::ofstream(note) << "\x01garbage"; }},
  };
  std::ofstream(temp.Path("outside")) << "private";
  fs::create_directories(Prefs::Folder());
  for (const auto& [label, place] : oddities) {
    SCOPED_TRACE(label);
    Prefs::UseFolder(Prefs::Folder());
    // A write only ever takes away a note, not what stands in its place.
    place();
    ASSERT_TRUE(Prefs::Write("Save", "finished"));
    const fs::file_type type = fs::symlink_status(note).type();
    {
      const Undeletable pinned(path);
      if (!pinned.Marked()) GTEST_SKIP() << kCannotMarkUndeletable;
      Prefs::Remove("Save");
      EXPECT_EQ(log.lines, std::vector<std::string>{note + " is no note; it is kept as " + note +
                                                    ".damaged-1"});
      EXPECT_EQ(log.TakeErrors(),
                std::vector<std::string>{"could not remove " + path +
                                         ": Operation not permitted; it is taken as removed "
                                         "from now on"});
      log.lines.clear();
      Prefs::UseFolder(Prefs::Folder());
      EXPECT_FALSE(Prefs::Has("Save"));
    }
    EXPECT_EQ(fs::symlink_status(note + ".damaged-1").type(), type);
    fs::remove_all(note + ".damaged-1");
    fs::remove(note);
  }
  EXPECT_EQ(temp.Read("outside"), "private");
}

// Once a new text has taken the place of one that could not be removed, that removal is over,
// even where the folder could not be flushed after it: here a removal of a file that could not
// even be looked at, which takes whatever stands there as gone.
TEST_F(PrefsTest, ANewTextThatLandedEndsTheRemovalWhateverTheFlush) {
  ASSERT_TRUE(Prefs::Write("Save", "finished"));
  const pid_t child = fork();
  if (child == 0) {
    alarm(10);
    // Open to all, but not to be looked into.
    fs::permissions(Prefs::Folder(), fs::perms::all & ~fs::perms::others_exec);
    {
      const AsNobody nobody;
      if (!nobody.Dropped()) _exit(4);
      Prefs::Remove("Save");
    }
    log.TakeErrors();
    fs::permissions(Prefs::Folder(), fs::perms::all);
    // The folder is the first that a write opens, so it takes the lowest free number.
    const int folder = open("/dev/null", O_RDONLY);
    close(folder);
    if (!FailCalls(SYS_fsync, EIO, folder)) _exit(3);
    const bool wrote = Prefs::Write("Save", "next game");
    const bool told = log.TakeErrors().size() == 1;
    _exit(wrote ? 1 : !told ? 2 : Prefs::Read("Save") != "next game" ? 5 : 0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "this machine does not let the test filter calls";
  if (WEXITSTATUS(status) == 4) GTEST_SKIP() << "cannot give up being root";
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "1: the flush did not fail, 2: its failure was not told, 5: the new text reads as gone";
  EXPECT_EQ(temp.Read("data/game/Save.json"), "next game");
}

TEST_F(PrefsTest, WritersKilledAtAnyMomentLeaveOneWholeText) {
  const std::string texts[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
  Prefs::Write("Save", texts[0]);
  for (int round = 0; round < 30; ++round) {
    std::vector<pid_t> writers;
    for (const std::string& text : texts) {
      const pid_t writer = fork();
      ASSERT_GE(writer, 0);
      while (writer == 0) Prefs::Write("Save", text);
      writers.push_back(writer);
    }
    usleep(round * 400);
    for (const pid_t writer : writers) kill(writer, SIGKILL);
    for (const pid_t writer : writers) waitpid(writer, nullptr, 0);
    const auto stored = Prefs::Read("Save");
    ASSERT_TRUE(stored == texts[0] || stored == texts[1]) << "round " << round;
  }
}

TEST_F(PrefsTest, EveryDamagedTextIsKeptUnderANameOfItsOwn) {
  Prefs::Write("Save", "{first");
  Prefs::KeepDamaged("Save");
  EXPECT_EQ(Prefs::Read("Save"), "{first");
  Prefs::Write("Save", "{second");
  {
    // A kept copy costs no room.
    const FullDisk full;
    Prefs::KeepDamaged("Save");
  }
  // The same text is not kept twice, even by a later run.
  Prefs::UseFolder(Prefs::Folder());
  Prefs::KeepDamaged("Save");
  fs::create_directory(Prefs::Folder() + "/Save.json.damaged-3");
  Prefs::Write("Save", "{third");
  Prefs::KeepDamaged("Save");

  EXPECT_EQ(temp.Read("data/game/Save.json.damaged-1"), "{first");
  EXPECT_EQ(temp.Read("data/game/Save.json.damaged-2"), "{second");
  EXPECT_TRUE(fs::is_directory(Prefs::Folder() + "/Save.json.damaged-3"));
  EXPECT_EQ(temp.Read("data/game/Save.json.damaged-4"), "{third");
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           Prefs::Folder() + "/Save.json is damaged; it is kept as " +
                               Prefs::Folder() + "/Save.json.damaged-1",
                           Prefs::Folder() + "/Save.json is damaged; it is kept as " +
                               Prefs::Folder() + "/Save.json.damaged-2",
                           Prefs::Folder() + "/Save.json is damaged; it is already kept as " +
                               Prefs::Folder() + "/Save.json.damaged-2",
                           Prefs::Folder() + "/Save.json is damaged; it is kept as " +
                               Prefs::Folder() + "/Save.json.damaged-4",
                       }));
}

TEST_F(PrefsTest, DraftsNeverFollowALinkNorReuseAFile) {
  temp.Write("outside", "private");
  const std::string outside = temp.Path("outside");
  Prefs::Write("Save", "old");
  // Links laid wherever a draft of this process or of the old fixed name could go.
  symlink(outside.c_str(), (Prefs::Folder() + "/Save.json.tmp").c_str());
  for (int draft = 1; draft <= 20; ++draft) {
    const std::string name =
        fmt::format("{}/Save.json.{}-{}.tmp", Prefs::Folder(), getpid(), draft);
    symlink(outside.c_str(), name.c_str());
  }
  EXPECT_TRUE(Prefs::Write("Save", "new"));
  EXPECT_EQ(Prefs::Read("Save"), "new");
  EXPECT_EQ(temp.Read("outside"), "private");

  // The next copy to claim the folder takes away what killed writers left, links and all.
  temp.Write("data/game/Save.json.4242-1.tmp", "half a text");
  fs::create_directory(Prefs::Folder() + "/Other.json.tmp");
  Prefs::UseFolder(Prefs::Folder());
  EXPECT_TRUE(Prefs::Has("Save"));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(Prefs::Folder())) {
    left.push_back(entry.path().filename());
  }
  std::ranges::sort(left);
  EXPECT_EQ(left, (std::vector<std::string>{"Other.json.tmp", "Save.json", "saves.lock"}));
  EXPECT_EQ(temp.Read("outside"), "private");
}

TEST_F(PrefsTest, ALinkInPlaceOfTheFileIsNeverFollowed) {
  temp.Write("outside", "{private");
  fs::create_directories(Prefs::Folder());
  fs::create_symlink(temp.Path("outside"), Prefs::Folder() + "/Save.json");
  EXPECT_TRUE(Prefs::Has("Save"));
  EXPECT_EQ(Prefs::Read("Save"), std::nullopt);
  Prefs::KeepDamaged("Save");
  EXPECT_FALSE(Prefs::Write("Save", "new"));
  Prefs::Remove("Save");
  const auto errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], Prefs::Folder() +
                           "/Save.json is a symbolic link, which is not followed; it is left as "
                           "it is, and this run saves nothing in its place");
  EXPECT_TRUE(fs::is_symlink(Prefs::Folder() + "/Save.json"));
  EXPECT_EQ(temp.Read("outside"), "{private");
  EXPECT_EQ(CountFiles(), 1);
}

TEST_F(PrefsTest, ASecondCopyOnTheFolderSavesNothing) {
  ASSERT_TRUE(Prefs::Write("Save", "first copy"));
  const std::string folder = Prefs::Folder();
  const auto second = [&] {
    const pid_t child = fork();
    if (child == 0) {
      // A claim of its own, as another program would make.
      Prefs::UseFolder(folder);
      const bool wrote = Prefs::Write("Save", "second copy");
      Prefs::Remove("Save");
      _exit(wrote ? 1 : Prefs::IsSaving() ? 2 : Prefs::Read("Save") != "first copy" ? 3 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WEXITSTATUS(status);
  };
  EXPECT_EQ(second(), 0);
  EXPECT_EQ(Prefs::Read("Save"), "first copy");
  EXPECT_TRUE(Prefs::Write("Save", "first copy again"));

  // Once the first is gone, the next one saves.
  Prefs::UseFolder("");
  EXPECT_EQ(second(), 1);
}

// Where the disk has no locks to give, the store says so, with why, and saves all the same.
TEST_F(PrefsTest, ALockThatFailsForAnyOtherCauseIsTold) {
  const std::string folder = Prefs::Folder();
  const pid_t child = fork();
  if (child == 0) {
    alarm(10);
    if (!TakeAwayLocks()) _exit(3);
    Prefs::UseFolder(folder);
    const bool wrote = Prefs::Write("Save", "saved");
    const bool told = log.lines == std::vector<std::string>{
                                       "could not claim " + folder +
                                       "/saves.lock (No locks available); another running copy "
                                       "of the game saving there would not be noticed"};
    for (const std::string& line : log.lines) std::cerr << "logged: " << line << "\n";
    log.lines.clear();
    _exit(!wrote ? 1 : !told ? 2 : 0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "this machine does not let the test filter calls";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: did not save, 2: did not say why as it should";
  EXPECT_EQ(temp.Read("data/game/Save.json"), "saved");
}

// Whatever stands where the lock belongs, the game neither waits on it nor follows it, still
// saves, and says that a second copy could not be told of.
TEST_F(PrefsTest, AnOddLockHoldsNothingUp) {
  const fs::path outside = temp.Path("outside");
  std::ofstream(outside) << "private";
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> locks = {
      {"pipe", [](const fs::path& path) { mkfifo(path.c_str(), 0644); }},
      {"link", [&](const fs::path& path) { fs::create_symlink(outside, path); }},
  };
  for (const auto& [label, place] : locks) {
    SCOPED_TRACE(label);
    const fs::path folder = temp.Path(label);
    fs::create_directories(folder);
    place(folder / "saves.lock");
    const pid_t child = fork();
    if (child == 0) {
      // Long enough for any start-up, short enough for the suite.
      alarm(10);
      Prefs::UseFolder(folder);
      const bool wrote = Prefs::Write("Save", "saved");
      const bool said = std::ranges::any_of(log.lines, [](const std::string& line) {
        return line.find("another running copy") != std::string::npos;
      });
      log.lines.clear();
      _exit(!wrote ? 1 : !said ? 2 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the store waited on the lock until it was ended";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: did not save, 2: said nothing";
    EXPECT_EQ(temp.Read(std::string(label) + "/Save.json"), "saved");
    EXPECT_EQ(temp.Read("outside"), "private");
  }
}

TEST_F(PrefsTest, AFullDiskKeepsTheDamagedTextAndTheOriginal) {
  const SmallDisk disk(Prefs::Folder());
  if (!disk.IsMounted()) GTEST_SKIP() << kCannotMount;
  ASSERT_TRUE(Prefs::Write("Save", "{damaged"));
  disk.Fill();
  Prefs::KeepDamaged("Save");
  EXPECT_FALSE(Prefs::Write("Save", "{\"salvaged\":1}"));
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"could not save " + Prefs::Folder() +
                                                       "/Save.json: No space left on device"});
  EXPECT_EQ(temp.Read("data/game/Save.json"), "{damaged");
  EXPECT_EQ(temp.Read("data/game/Save.json.damaged-1"), "{damaged");

  disk.Empty();
  EXPECT_TRUE(Prefs::Write("Save", "{\"salvaged\":1}"));
  EXPECT_EQ(temp.Read("data/game/Save.json.damaged-1"), "{damaged");
  EXPECT_EQ(CountFiles(), 2);
}

TEST_F(PrefsTest, AReadOnlyDiskLeavesEveryFileAsItIs) {
  const SmallDisk disk(Prefs::Folder());
  if (!disk.IsMounted()) GTEST_SKIP() << kCannotMount;
  ASSERT_TRUE(Prefs::Write("Save", "old"));
  ASSERT_TRUE(Prefs::Write("Broken", "{broken"));
  ASSERT_TRUE(disk.MakeReadOnly());
  EXPECT_FALSE(Prefs::Write("Save", "new"));
  Prefs::Remove("Save");
  Prefs::KeepDamaged("Broken");
  const auto errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0], "could not save " + Prefs::Folder() + "/Save.json: Read-only file system");
  EXPECT_EQ(errors[1],
            "could not note " + Prefs::Folder() + "/Save.json.removed: Read-only file system");
  EXPECT_EQ(errors[2], "could not remove " + Prefs::Folder() +
                           "/Save.json: Read-only file system; it is taken as removed, and "
                           "nothing else is saved until it can be removed or noted");
  EXPECT_EQ(errors[3], Prefs::Folder() +
                           "/Broken.json is damaged, and could not be kept aside: Read-only file "
                           "system; it is left as it is, and this run saves nothing in its place");
  // What could not be removed stays on the disk, but reads as gone.
  EXPECT_EQ(temp.Read("data/game/Save.json"), "old");
  EXPECT_EQ(Prefs::Read("Save"), std::nullopt);
  EXPECT_EQ(Prefs::Read("Broken"), "{broken");
  // The disk may come back, but not what could not be kept.
  ASSERT_TRUE(disk.MakeWritable());
  EXPECT_TRUE(Prefs::Write("Save", "new"));
  EXPECT_EQ(Prefs::Read("Save"), "new");
  EXPECT_FALSE(Prefs::Write("Broken", "{}"));
  EXPECT_EQ(Prefs::Read("Broken"), "{broken");
}

// Whether or not the save folder is there yet.
TEST_F(PrefsTest, OnAReadOnlyDiskTheLogSaysWhyTheFolderCannotBeClaimed) {
  const SmallDisk disk(temp.Path("disk"));
  if (!disk.IsMounted()) GTEST_SKIP() << kCannotMount;
  fs::create_directory(temp.Path("disk/game"));
  ASSERT_TRUE(disk.MakeReadOnly());
  for (const char* folder : {"disk/game", "disk/new/game"}) {
    ExpectNoClaim(temp.Path(folder), "Read-only file system");
  }
}

TEST_F(PrefsTest, WhereNothingMayBeWrittenTheLogSaysWhyTheFolderCannotBeClaimed) {
  fs::create_directories(temp.Path("shut/game"));
  fs::permissions(temp.Path(), fs::perms::others_exec, fs::perm_options::add);
  for (const char* folder : {"shut", "shut/game"}) {
    fs::permissions(temp.Path(folder), fs::perms::owner_all | fs::perms::others_exec);
  }
  const AsNobody nobody;
  if (!nobody.Dropped()) GTEST_SKIP() << "cannot give up being root";
  for (const char* folder : {"shut/game", "shut/new/game"}) {
    ExpectNoClaim(temp.Path(folder), "Permission denied");
  }
}

TEST_F(PrefsTest, AFileThatMayNotBeReadIsLeftAlone) {
  ASSERT_TRUE(Prefs::Write("Save", "{\"CoinNum\":1234}"));
  for (const std::string& folder : {temp.Path(), temp.Path("data").string(), Prefs::Folder()}) {
    fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
  }
  fs::permissions(temp.Path("data/game/Save.json"), fs::perms::none);
  std::optional<std::string> read;
  {
    const AsNobody nobody;
    if (!nobody.Dropped()) GTEST_SKIP() << "cannot give up being root";
    EXPECT_TRUE(Prefs::Has("Save"));
    read = Prefs::Read("Save");
  }
  EXPECT_EQ(read, std::nullopt);
  EXPECT_EQ(log.TakeErrors(),
            std::vector<std::string>{"could not read " + Prefs::Folder() +
                                     "/Save.json: Permission denied; it is left as it is, and "
                                     "this run saves nothing in its place"});
  EXPECT_FALSE(Prefs::Write("Save", "{}"));
  Prefs::KeepDamaged("Save");
  Prefs::Remove("Save");
  EXPECT_EQ(temp.Read("data/game/Save.json"), "{\"CoinNum\":1234}");
  EXPECT_EQ(CountFiles(), 1);
}

TEST_F(PrefsTest, WhereNoSecondNameCanBeGivenTheTextIsCopied) {
  ASSERT_TRUE(Prefs::Write("Save", "{broken"));
  temp.Write("data/game/Save.json.damaged-1", "{kept before");
  for (const std::string& folder : {temp.Path(), temp.Path("data").string()}) {
    fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
  }
  fs::permissions(Prefs::Folder(), fs::perms::all);
  {
    // The system lets nobody give a second name to a file that is not its own.
    const AsNobody nobody;
    if (!nobody.Dropped()) GTEST_SKIP() << "cannot give up being root";
    Prefs::KeepDamaged("Save");
  }
  EXPECT_EQ(log.lines,
            std::vector<std::string>{Prefs::Folder() + "/Save.json is damaged; it is kept as " +
                                     Prefs::Folder() + "/Save.json.damaged-2"});
  EXPECT_EQ(temp.Read("data/game/Save.json.damaged-1"), "{kept before");
  EXPECT_EQ(temp.Read("data/game/Save.json.damaged-2"), "{broken");
  EXPECT_EQ(fs::hard_link_count(temp.Path("data/game/Save.json")), 1u);
  EXPECT_EQ(CountFiles(), 3);
}

TEST_F(PrefsTest, AReadErrorIsNoDamage) {
  ASSERT_TRUE(Prefs::Write("Save", "{\"CoinNum\":1234}"));
  const std::string path = Prefs::Folder() + "/Save.json";
  // Memory that is not there is the kernel's own way to fail a read.
  if (mount("/proc/self/mem", path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    GTEST_SKIP() << "this machine does not let the test bind a failing file in place";
  }
  EXPECT_EQ(Prefs::Read("Save"), std::nullopt);
  EXPECT_EQ(Prefs::Read("Save"), std::nullopt);
  EXPECT_FALSE(Prefs::Write("Save", "{}"));
  Prefs::KeepDamaged("Save");
  Prefs::Remove("Save");
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{
                                  "could not read " + path +
                                  ": Input/output error; it is left as it is, and this run saves "
                                  "nothing in its place"});
  EXPECT_TRUE(log.lines.empty());
  ASSERT_EQ(umount2(path.c_str(), MNT_DETACH), 0);
  EXPECT_EQ(temp.Read("data/game/Save.json"), "{\"CoinNum\":1234}");
  EXPECT_EQ(CountFiles(), 1);
}

TEST_F(PrefsTest, AFileOfAbsurdSizeIsNotReadWhole) {
  Prefs::Write("Save", "{");
  fs::resize_file(temp.Path("data/game/Save.json"), 1ull << 36);
  EXPECT_LT(Prefs::Read("Save")->size(), 1u << 25);
}

}  // namespace
}  // namespace engine
