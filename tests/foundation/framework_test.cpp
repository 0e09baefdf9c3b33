/*
 * Checks the small framework helpers: text, paths, time records, typed values, the touch probe,
 * files and the log. Tests that need a scene or game time run on SceneTest. Those that touch the
 * disk use FrameworkFiles, which moves the process into a temporary folder and makes itself the
 * log's handler, so that relative paths stay inside the folder and each line can be compared.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/host/application.h"
#include "engine/host/assets.h"
#include "engine/render/camera.h"
#include "engine/scene_test.h"
#include "foundation/framework/constant.h"
#include "foundation/framework/default_platforms.h"
#include "foundation/framework/file_utils.h"
#include "foundation/framework/mobile_log_handler.h"
#include "foundation/framework/path_extension.h"
#include "foundation/framework/quon_string.h"
#include "foundation/framework/string_ext.h"
#include "foundation/framework/time_uitl.h"
#include "foundation/framework/touch_event_helper.h"
#include "foundation/framework/vexa_group.h"

namespace ringfall {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Framework = SceneTest;

static_assert(Constant::Config::AesIv.size() == 16);
// The names are looked up by the enumerator's value, so their order is tied to that of AdsType.
static_assert(Constant::Config::AdName[static_cast<int>(AdsType::AT_RewardVideo)] == "激励视频");

TEST_F(Framework, Texts) {
  EXPECT_EQ(QuonString::Format("{2}{0}{1}{0}", 1, "b", 0.5f), "0.51b1");
  // A list as the sole argument supplies the arguments itself, so {0} is its first element.
  EXPECT_EQ(QuonString::Format("{0}", Lines{"again"}), "again");
  EXPECT_THROW(QuonString::Format(std::nullopt, 1), std::invalid_argument);
  EXPECT_THROW(QuonString::Format("{0}", std::nullopt), std::invalid_argument);
  EXPECT_EQ(StringExt::RemoveWhitespace(" a\tb\u3000环\n"), "ab环");
  EXPECT_EQ(StringExt::AllIndexOf("a\nb\n", '\n'), (std::vector{1, 3}));
}

TEST_F(Framework, PathsJoinWithOneSeparator) {
  EXPECT_EQ(PathExtension::Combine({"/a/", "/b", "c/", "d", "/e/"}), "/a/b/c/d/e/");
  EXPECT_EQ(PathExtension::Combine({}), "");
  EXPECT_EQ(PathExtension::Assets2SystemPath("Assets/art/x"), Assets::FullPath("art/x"));
  EXPECT_EQ(PathExtension::System2AssetsPath(Assets::FullPath("art/x")), "Assets/art/x");
}

TEST_F(Framework, TimeRecordsAndClockText) {
  using namespace UtilBase::TimeUitl;
  RunSeconds(1.9f);
  ResetRecTime("lap");
  RunSeconds(1.2f);
  // The 1.2 seconds since the reset count as 2, so a record is not just the elapsed time cut to
  // whole seconds.
  EXPECT_EQ(GetRecTime("lap"), 2);
  EXPECT_EQ(IntToHMS(3725), "01:02:05");
  // The hours start again after a day: 25 hours read as 1.
  EXPECT_EQ(IntToHMS(25 * 3600), "01:00:00");
}

TEST_F(Framework, AValueKeepsOnlyItsTextWhenItsKindChanges) {
  using Type = VexaGroup::DataType;
  VexaGroup value(Type::Int, "name", 5, "tip");
  EXPECT_EQ(value.Int, 5);
  value.StrValue = "kept";
  value.SetType(Type::Bool);
  EXPECT_EQ(value.Int, 0);
  EXPECT_EQ(value.StrValue, "kept");

  // The number is turned into text for a String and ignored for a Font, but a bool offered as an
  // Int throws.
  EXPECT_EQ(VexaGroup(Type::String, "", 5, "").StrValue, "5");
  EXPECT_FALSE(VexaGroup(Type::Font, "", 5, "").Font);
  EXPECT_THROW(VexaGroup(Type::Int, "", true, ""), std::bad_variant_access);
}

TEST_F(Framework, TheTouchProbeFindsThePointInItsRectangle) {
  AddNode({0, 0, -10}).Add<Camera>(Camera::Kind::World);
  Node& node = AddNode();
  TouchEventHelper& probe = node.Add<TouchEventHelper>();
  probe.rt = node.Add<UiRect>(Vec2(8, 8), Vec2(1, 1));
  // The camera has to exist first, since it turns world point (3, 2) into the screen position. The
  // rectangle's offset of (1, 1) then leaves (2, 1).
  probe.OnPointerDown({.position = Camera::Main().WorldToScreen({3, 2})});
  EXPECT_LT(Distance(probe.pos, {2, 1}), 1e-3f);
  EXPECT_EQ(log.lines, Lines{"(2.00, 1.00)"});
}

TEST_F(Framework, ALogEntryKeepsTheFifthToTheEighthLineOfItsTrace) {
  // With fewer than five lines the whole trace is kept. A line break at the end of the fourth does
  // not start a fifth.
  const std::pair<const char*, const char*> cases[] = {
      {"1\n2\n3\n4", "1\n2\n3\n4"},
      {"1\n2\n3\n4\n", "1\n2\n3\n4\n"},
      {"1\n2\n3\n4\n5\n6", "5\n6"},
      {"1\n2\n3\n4\n5\n6\n7\n8\n9\n", "5\n6\n7\n8\n"},
  };
  for (const auto& [trace, kept] : cases) EXPECT_EQ(MobileLogHandler::CallerLines(trace), kept);
}

// Works in an empty folder, and notes what reaches the log's handler.
class FrameworkFiles : public testing::Test, LogHandler {
 protected:
  FrameworkFiles() {
    fs::create_directories(m_Folder);
    fs::current_path(m_Folder);
    Log::SetHandler(this);
  }
  ~FrameworkFiles() override {
    // The log must let go of this handler before it is gone, and the process must leave the folder
    // before it is deleted.
    Log::SetHandler(nullptr);
    fs::current_path(m_Before);
    fs::remove_all(m_Folder);
  }

  void Write(LogLevel, std::string_view line, const Object*) override { lines.emplace_back(line); }
  void WriteException(const std::exception& error, const Object*) override {
    lines.emplace_back(error.what());
  }

  Lines lines;

 private:
  // Read before the constructor's body changes the current folder, so the destructor can go back.
  fs::path m_Before = fs::current_path();
  // The process id keeps test runs at the same time apart.
  fs::path m_Folder = fs::temp_directory_path() / ("ringfall-files-" + ToText(getpid()));
};

TEST_F(FrameworkFiles, ListsEmptiesAndDeletesFolders) {
  const std::string root = "Assets/GameMain/ui/";
  FileUtils::IsNotExistsToCreateDirectory(root + "deep");
  for (const char* file : {"a", "a.meta", "deep/b", "deep/.gitkeep"}) std::ofstream(root + file);
  EXPECT_THROW(FileUtils::IsNotExistsToCreateDirectory(root + "a/below"), std::runtime_error);
  // A folder does not count here, though it is there.
  EXPECT_FALSE(FileUtils::IsExists(root + "deep"));

  // The search goes down into subfolders, gives bare names and leaves out .meta files.
  const Lines names = FileUtils::GetFiles("ui");
  EXPECT_EQ(std::set(names.begin(), names.end()), (std::set<std::string>{"a", "b", ".gitkeep"}));
  // This deletes files too: a and b go, and .gitkeep stays.
  FileUtils::RemoveEmptyDirectory(root);
  EXPECT_EQ(FileUtils::GetFiles("ui"), Lines{".gitkeep"});
  FileUtils::DeleteDirectory(root);
  EXPECT_FALSE(fs::exists(root));
  EXPECT_EQ(FileUtils::GetFiles("ui"), Lines{});
}

TEST_F(FrameworkFiles, TheLogIsPassedOnAndCopiedAsAsked) {
  for (const bool copyLines : {true, false}) {
    // Each pass has its own data folder, so the first file found there is this pass's log.
    const Application app({.name = "game", .dataFolder = copyLines ? "lines" : "exceptions"});
    MobileLogHandler handler(copyLines, !copyLines);
    Log::Alert(LogLevel::Warning, "low {0}");
    Log::Exception(std::runtime_error("broke"));

    // The handler is still alive here, so its text must have reached the file without waiting for
    // it to close.
    const fs::path file = *fs::directory_iterator(app.Settings().dataFolder);
    EXPECT_TRUE(file.filename().string().starts_with("game_Log_20")) << file;
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_EQ(text.str().starts_with("Warning:low {0}\n"), copyLines);
    EXPECT_EQ(text.str().ends_with("runtime_error: broke\n"), !copyLines);
  }
  Log::Alert(LogLevel::Info, "afterwards");
  // "broke" appears once, because an exception is passed on only in the pass that copies
  // exceptions. "afterwards" shows that the destroyed handler put the former one back.
  EXPECT_EQ(lines, (Lines{"low {0}", "low {0}", "broke", "afterwards"}));
}

}  // namespace
}  // namespace ringfall
