#include "engine/host/prefs.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "engine/scene_test.h"
#include "engine/temp_folder.h"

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

class PrefsTest : public SceneTest {
 protected:
  PrefsTest() { Prefs::UseFolder(temp.Path("data/game")); }
  auto CountFiles() const {
    return std::ranges::count_if(fs::recursive_directory_iterator(temp.Path()),
                                 [](const auto& entry) { return entry.is_regular_file(); });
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
  // Permissions do not bind root.
  const uid_t user = geteuid();
  constexpr uid_t kNobody = 65534;
  if (user == 0 && seteuid(kNobody) != 0) GTEST_SKIP() << "cannot give up being root";
  EXPECT_FALSE(Prefs::Write("Save", "new"));
  ASSERT_EQ(seteuid(user), 0);
  fs::permissions(Prefs::Folder(), writable);

  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_EQ(Prefs::Read("Save"), "old");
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

TEST_F(PrefsTest, ADamagedTextIsKeptEvenOnAFullDisk) {
  Prefs::Write("Save", "{first");
  Prefs::KeepDamaged("Save");
  EXPECT_EQ(Prefs::Read("Save"), "{first");
  Prefs::Write("Save", "{second");
  EXPECT_EQ(temp.Read("data/game/Save.json.damaged"), "{first");
  EXPECT_EQ(log.lines.size(), 1u);
  {
    const FullDisk full;
    Prefs::KeepDamaged("Save");
  }
  EXPECT_EQ(temp.Read("data/game/Save.json.damaged"), "{second");
}

TEST_F(PrefsTest, AFileOfAbsurdSizeIsNotReadWhole) {
  Prefs::Write("Save", "{");
  fs::resize_file(temp.Path("data/game/Save.json"), 1ull << 36);
  EXPECT_LT(Prefs::Read("Save")->size(), 1u << 25);
}

}  // namespace
}  // namespace engine
