#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/ranges.h>
#include <functional>

#include "battle/progression/const.h"
#include "battle/progression/player_servers.h"
#include "battle/progression/round_save_data.h"
#include "battle/progression/save_texts.h"
#include "engine/as_nobody.h"
#include "engine/host/prefs.h"
#include "engine/scene_test.h"
#include "engine/temp_folder.h"

namespace ringfall {
namespace {

namespace fs = std::filesystem;
using namespace SaveTexts;

std::string ReadFile(const fs::path& path, size_t limit = 1 << 20) {
  std::ifstream stream(path, std::ios::binary);
  std::string text(limit, '\0');
  text.resize(stream.read(text.data(), std::ssize(text)).gcount());
  return text;
}

// What stands at a path, down to its bytes, without following a link.
std::string Describe(const fs::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return "nothing";
  if (S_ISLNK(status.st_mode)) return "link to " + fs::read_symlink(path).string();
  if (S_ISDIR(status.st_mode)) return "folder";
  if (!S_ISREG(status.st_mode)) return "special file";
  // A huge file is told by its size and beginning.
  return fmt::format("{} bytes: {}", status.st_size, ReadFile(path));
}

enum class Seen { Damaged, Unreadable };

// A damaged or hostile file, and what the game must make of it.
struct Case {
  std::string label;
  const char* key;
  // Puts the file at the path.
  std::function<void(const fs::path&)> place;
  Seen seen;
  // In the report.
  std::string words = "is damaged; it is kept as";
  // For a profile: the coins that the player keeps.
  int coins = 0;
  // The file is looked at by a user who may not read it.
  bool asNobody = false;
};

std::function<void(const fs::path&)> Text(std::string text) {
  return [text = std::move(text)](const fs::path& path) { std::ofstream(path) << text; };
}

std::vector<Case> TextCases() {
  std::vector<Case> cases;
  const auto profile = [&](std::string label, std::string text, int coins) {
    cases.push_back({label, Const::PlayerSaveData, Text(std::move(text)), Seen::Damaged});
    cases.back().coins = coins;
  };
  const auto run = [&](std::string label, std::string text) {
    cases.push_back({label, Const::SaveData, Text(std::move(text)), Seen::Damaged});
  };
  // The coins count only once what follows them shows that the number ended.
  const size_t coinsEnd = kProfile.find("250") + 3;
  for (size_t size = 0; size < kProfile.size(); ++size) {
    profile(fmt::format("profile cut at {}", size), kProfile.substr(0, size),
            size > coinsEnd ? 250 : 0);
  }
  for (size_t size = 0; size < kRun.size(); ++size) {
    run(fmt::format("run cut at {}", size), kRun.substr(0, size));
  }
  profile("coins cut short", R"({"CoinNum":12)", 0);
  profile("coins as text", With(kProfile, "250", R"("250")"), 0);
  profile("coins of a look-alike key", With(kProfile, "CoinNum", "Co\u0456nNum"), 0);
  for (const std::string& coins :
       std::vector<std::string>{"-1", "2147483647", "-2147483648", "1000000001", "1e3", "2.5"}) {
    profile("coins " + coins, With(kProfile, "250", coins), 0);
  }
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {R"(,"GuideStep":15)", ""},
           {R"("GuideStep":15)", R"("GuideStep":"15")"},
           {R"("GuideStep":15)", R"("GuideStep":15.0)"},
           {R"("GuideStep":15)", R"("GuideStep":-1)"},
           {R"("GuideStep":15)", R"("GuideStep":16)"},
           {R"("SoundVolume":1)", R"("SoundVolume":-0.5)"},
           {R"("SoundVolume":1,)", ""},
           {R"("MaxHP":[3,7,10])", R"("MaxHP":[2,7,10])"},
           {R"("MaxHP":[3,7,10])", R"("MaxHP":[3,5,10])"},
           {R"("MaxHP":[3,7,10])", R"("MaxHP":[3,7,9])"},
           {R"("MaxHP":[3,7,10])", R"("MaxHP":[5,7,10])"},
           {R"("MaxHP":[3,7,10])", R"("MaxHP":[3,7])"},
           {R"("MaxHP":[3,7,10])", R"("MaxHP":{})"},
           {R"("WpDmg":[4,6,10],)", ""},
           {R"("RoundNum":9)", R"("RoundNum":-1)"},
           {R"("SkillPs":2)", R"("SkillPs":2147483647)"},
           {R"("Exp":500000000)", R"("Exp":-5)"},
           {R"("Exp":500000000)", R"("Exp":9000000000000000000)"},
           {R"(,"Time":0)", ""},
           {R"("Record":{"RoundNum":9,"PlayerLv":8,"Exp":500000000,"Time":0,"SkillPs":2})",
            R"("Record":[])"},
           {R"("Record")", R"("Rec0rd")"},
           {R"("PlayerAtrbIntensify")", R"("PlayerAtrbIntensifY")"},
           {"[3,7,10]", std::string(5000, '[') + std::string(5000, ']')},
       }) {
    profile(to.empty() ? "without " + from : to.substr(0, 40), With(kProfile, from, to), 250);
  }
  for (const std::string& junk :
       std::vector<std::string>{"null", "[1,2,3]", "{}", "\"text\"", "not a save at all",
                                std::string("\xff\xfe\0\x01", 4), std::string(300, '\0')}) {
    profile("junk " + junk.substr(0, 12), junk, 0);
    run("junk " + junk.substr(0, 12), junk);
  }
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {R"("GameRound":3)", R"("GameRound":-1)"},
           {R"("GameRound":3)", R"("GameRound":2147483647)"},
           {R"("GameRound":3)", R"("GameRound":"3")"},
           {R"("GameRound":3,)", ""},
           {R"("SkillPoints":1)", R"("SkillPoints":10000)"},
           {R"("Level":2)", R"("Level":-2)"},
           {R"("AllExp":54)", R"("AllExp":2000000000)"},
           {R"("Lv":1)", R"("Lv":12)"},
           {R"("Type":3)", R"("Type":8)"},
           {R"("Value":2)", R"("Value":"2")"},
           {"7.5", "-1"},
           {R"("ExpLv":5)", R"("ExpLv":5.5)"},
           {R"("mStr_ExtraUpgrads")", R"("mStr_ExtraUpgradz")"},
           {R"("PData")", R"("PDatа")"},
       }) {
    run(to.empty() ? "run without " + from : "run " + to.substr(0, 40), With(kRun, from, to));
  }
  return cases;
}

std::vector<Case> HostileCases(const fs::path& outside) {
  std::vector<Case> cases;
  const auto huge = [](const std::string& text) {
    return [text](const fs::path& path) {
      std::ofstream(path) << text;
      fs::resize_file(path, 1ull << 36);
    };
  };
  cases.push_back({"huge profile", Const::PlayerSaveData, huge(kProfile), Seen::Damaged});
  cases.back().coins = 250;
  cases.push_back({"huge run", Const::SaveData, huge(kRun), Seen::Damaged});
  for (const char* key : {Const::PlayerSaveData, Const::SaveData}) {
    cases.push_back({"folder", key, [](const fs::path& path) { fs::create_directory(path); },
                     Seen::Unreadable, "is a folder, not a file"});
    cases.push_back({"link", key,
                     [outside](const fs::path& path) { fs::create_symlink(outside, path); },
                     Seen::Unreadable, "is a symbolic link, which is not followed"});
    cases.push_back({"dangling link", key,
                     [](const fs::path& path) { fs::create_symlink("/nowhere/at/all", path); },
                     Seen::Unreadable, "is a symbolic link"});
    cases.push_back({"pipe", key, [](const fs::path& path) { mkfifo(path.c_str(), 0644); },
                     Seen::Unreadable, "is not a plain file"});
    const std::string text = key == std::string(Const::SaveData) ? kRun : kProfile;
    cases.push_back({"not ours to read", key,
                     [text](const fs::path& path) {
                       std::ofstream(path) << text;
                       fs::permissions(path, fs::perms::none);
                     },
                     Seen::Unreadable, "Permission denied", 0, true});
    // The kernel's own answer to a read of memory that is not there.
    cases.push_back({"read error", key,
                     [](const fs::path& path) {
                       std::ofstream(path) << "";
                       if (mount("/proc/self/mem", path.c_str(), nullptr, MS_BIND, nullptr)) {
                         fs::remove(path);
                       }
                     },
                     Seen::Unreadable, "Input/output error"});
  }
  return cases;
}

// Each case in a folder of its own, beside a sound copy of the other file, loaded by the code that
// the game loads them with.
class DamagedFiles : public SceneTest {
 protected:
  // Loads the case's file with the other one sound beside it, as the game does at start-up, then
  // saves both as it would later.
  void Check(const Case& c, int number) {
    SCOPED_TRACE(fmt::format("{}: {}", c.label, c.key));
    const fs::path folder = temp.Path(fmt::format("case{}", number));
    Prefs::UseFolder(folder);
    const bool isProfile = c.key == std::string(Const::PlayerSaveData);
    ASSERT_TRUE(Prefs::Write(Const::PlayerSaveData, kProfile));
    ASSERT_TRUE(Prefs::Write(Const::SaveData, kRun));
    const fs::path path = folder / (std::string(c.key) + ".json");
    const fs::path other = folder / (isProfile ? "SaveData.json" : "PlayerSaveData.json");
    const struct Unmount {
      ~Unmount() { umount2(path.c_str(), MNT_DETACH); }
      const fs::path& path;
    } unmount{path};
    fs::remove(path);
    c.place(path);
    if (!fs::exists(fs::symlink_status(path))) {
      unmade.push_back(c.label);  // the file system cannot be mounted here
      return;
    }
    const std::string before = Describe(path);
    std::optional<engine::AsNobody> nobody;
    if (c.asNobody) {
      fs::permissions(temp.Path(), fs::perms::others_exec, fs::perm_options::add);
      fs::permissions(folder, fs::perms::all);
      fs::permissions(other, fs::perms::others_read, fs::perm_options::add);
      if (!nobody.emplace().Dropped()) {
        unmade.push_back(c.label);  // root cannot give itself up here
        return;
      }
    }

    profile.InitPlayerData();
    const std::optional<RoundSaveData> run = ReadRunSave();
    nobody.reset();

    // Reported as what it is.
    const std::vector<std::string> errors = log.TakeErrors();
    const std::vector<std::string> lines = std::exchange(log.lines, {});
    const auto& reports = c.seen == Seen::Damaged ? lines : errors;
    ASSERT_EQ(reports.size(), 1u) << (errors.empty() ? "" : errors[0]);
    EXPECT_NE(reports[0].find(c.words), std::string::npos) << reports[0];
    EXPECT_EQ(lines.size() + errors.size(), 1u);

    // What the player keeps. The run save beside it keeps the tutorial away.
    EXPECT_FALSE(profile.IsNewPlayer());
    EXPECT_EQ(profile.Data.GuideStep, Const::GuideP3Step);
    if (isProfile) {
      EXPECT_EQ(profile.Data.CoinNum, c.coins);
      EXPECT_EQ(run.value().GameRound, 3);
    } else {
      EXPECT_EQ(profile.Data.CoinNum, 250);
      EXPECT_FALSE(run);
    }

    // What is kept.
    const fs::path kept = path.string() + ".damaged-1";
    EXPECT_EQ(Describe(kept), c.seen == Seen::Damaged ? before : "nothing");
    EXPECT_EQ(Describe(path), before);

    // Saving later replaces a damaged file, and leaves one that could not be read.
    profile.SaveData();
    Prefs::Write(Const::SaveData, kRun);
    if (c.seen == Seen::Damaged) {
      EXPECT_EQ(Describe(kept), before);
      EXPECT_EQ(ReadFile(path).front(), '{');
    } else {
      EXPECT_EQ(Describe(path), before);
      EXPECT_EQ(Describe(outside), "7 bytes: private");
    }
    EXPECT_EQ(ReadFile(other), isProfile ? kRun : kProfile);
    EXPECT_TRUE(log.TakeErrors().empty());
  }

  // Made before any folder is used, so that its first reading finds nothing.
  PlayerServers& profile = PlayerServers::Init();
  engine::TempFolder temp;
  const fs::path outside = temp.Path("outside.json");
  // The cases that this machine cannot make.
  std::vector<std::string> unmade;
};

TEST_F(DamagedFiles, EachIsKeptReportedAndSalvaged) {
  std::ofstream(outside) << "private";
  std::vector<Case> cases = TextCases();
  std::ranges::move(HostileCases(outside), std::back_inserter(cases));
  for (size_t number = 0; number < cases.size(); ++number) Check(cases[number], number);
  RecordProperty("cases", std::to_string(cases.size()));
  if (!unmade.empty()) {
    GTEST_SKIP() << "could not make " << fmt::format("{}", fmt::join(unmade, ", "));
  }
}

}  // namespace
}  // namespace ringfall
