/*
 * Writes small JSON files to a temporary folder, reads them back through Assets and Locale, and
 * checks the values, the wording of errors and the choice of language. AssetsTest points Assets at
 * that folder while a test runs, and LocaleTest adds one text table in two languages. Errors are
 * part of the contract here: they must lead a reader to the file and the key.
 */
#include "engine/host/assets.h"

#include "engine/host/locale.h"
#include "engine/scene_test.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

class AssetsTest : public SceneTest {
 protected:
  AssetsTest() { Assets::UseFolder(temp.Path()); }
  // The body runs before `temp` is destroyed, so Assets lets go of the folder first.
  ~AssetsTest() override { Assets::UseFolder(""); }

  // Catches AssetError alone, so an exception of another type fails the test. A read that succeeds
  // gives "no error", which matches no expected text.
  static std::string ErrorOf(const std::function<void()>& read) {
    try {
      read();
    } catch (const AssetError& error) {
      return error.what();
    }
    return "no error";
  }

  TempFolder temp;
};

TEST(Assets, AreFoundFromAnyWorkingDirectory) {
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path("/");
  EXPECT_FALSE(Assets::ReadFile("fonts/Play-Regular.ttf").empty());
  // The working directory belongs to the whole process, so later tests would inherit the change.
  std::filesystem::current_path(before);
}

TEST_F(AssetsTest, ValuesKeepTheFilesOrderAndOutliveTheirDocument) {
  temp.Write("a.json", R"({"z": 3, "a": [0.5, "FF000080"]})");
  // The document is a temporary that is gone after this statement; the members have to stay valid
  // without it.
  const auto members = Assets::ReadJson("a.json").Members();
  ASSERT_EQ(members.size(), 2u);
  // The file's order, where a sorted map would put "a" first.
  EXPECT_EQ(members[0].first, "z");
  EXPECT_EQ(members[0].second.Float(), 3);
  // The last two digits are the alpha: hexadecimal 80 is 128 of 255.
  EXPECT_EQ(members[1].second.Items()[1].HexColor(), Color::Rgb(0xFF0000, 128 / 255.f));
}

TEST_F(AssetsTest, ErrorsNameTheFileAndTheKey) {
  // 1e99 is too large for a float and 5000000000 for a 32-bit int, so both are valid JSON that
  // fails only when read as that type.
  temp.Write("config/Waves.json", R"({"list": [{}, {"n": 1.5, "big": 1e99, "zero": 0,
      "long": 5000000000, "tint": "red"}]})");
  const AssetValue wave = Assets::LoadConfig("Waves")["list"].Items()[1];
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { wave["gone"]; }, "gone: is missing"},
      {[&] { wave["n"].Int(); }, "n: must be a whole number"},
      {[&] { wave["n"].Bool(); }, "n: must be true or false"},
      {[&] { wave["n"].Items(); }, "n: must be a list"},
      {[&] { wave["n"]["below"]; }, "n: must be an object"},
      {[&] { wave["big"].Float(); }, "big: is out of range"},
      {[&] { wave["long"].Int(); }, "long: is out of range"},
      {[&] { wave["zero"].Positive(); }, "zero: must be above 0"},
      {[&] { wave["tint"].Float(); }, "tint: must be a number"},
      {[&] { wave["tint"].HexColor(); }, "tint: must be a colour, RRGGBB or RRGGBBAA"},
  };
  for (const auto& [read, ending] : cases) {
    EXPECT_EQ(ErrorOf(read), "assets/config/Waves.json: list[1]." + ending);
  }

  temp.Write("config/Cut.json", "{\n\"a\": ");
  EXPECT_TRUE(ErrorOf([] {
                Assets::LoadConfig("Cut");
              }).starts_with("assets/config/Cut.json: parse error at line 2"));
  EXPECT_NE(ErrorOf([] { Assets::LoadConfig("Gone"); }).find("config/Gone.json"),
            std::string::npos);
}

class LocaleTest : public AssetsTest {
 protected:
  LocaleTest() {
    // The order sets the indices used below: 0 is zh-Hans and 1 is en.
    temp.Write("strings/locales.json", R"(["zh-Hans", "en"])");
    temp.Write("strings/Menu.zh-Hans.json", R"({"round": "第{0}关"})");
    temp.Write("strings/Menu.en.json", R"({"round": "Round {0}"})");
  }
};

TEST_F(LocaleTest, SelectingChangesTheTextsAndNotifiesOnce) {
  std::vector<std::string> seen;
  // The lookup inside the callback shows that the new texts are in place by the time listeners
  // hear of the change.
  Locale::OnChanged().Add(AddNode(),
                          [&] { seen.push_back(Locale::Lookup("Menu", "round", {"3"})); });
  // Five calls, two notices: one for the switch to English and one for the return to Chinese. The
  // repeated 1 gives none, and 2 and -1, which name no language, do not lead to a third.
  for (const int index : {1, 1, 2, -1, 0}) Locale::Select(index);
  EXPECT_EQ(seen, (std::vector<std::string>{"Round 3", "第3关"}));
}

TEST_F(LocaleTest, AMissingKeyReadsAsItselfAndAMissingLanguageThrows) {
  EXPECT_EQ(Locale::Lookup("Menu", "quit"), "quit");
  EXPECT_EQ(log.TakeErrors(),
            std::vector<std::string>{"assets/strings/Menu.zh-Hans.json: quit: is missing"});
  // Only the zh-Hans file exists. The lookup throws although that is the language in use, so a
  // table must be there in each listed language.
  temp.Write("strings/Half.zh-Hans.json", R"({"a": "b"})");
  EXPECT_THROW(Locale::Lookup("Half", "a"), AssetError);
}

TEST_F(LocaleTest, FillLeavesAloneWhatIsNoPlaceholderAndWhatItFilledIn) {
  // The first argument is itself "{1}" and must come out as it is, not be filled in again. {2} has
  // no argument, and the last {0 is never closed.
  EXPECT_EQ(Locale::Fill("{1}{0}{1} {2} {x} {} {-1} {0", {"{1}", "b"}), "b{1}b {2} {x} {} {-1} {0");
}

TEST_F(LocaleTest, PrefersTheFirstSystemLanguageThatItHasAndElseEnglish) {
  // A language matches without its region, so zh-CN finds zh-Hans. In the last case en-GB wins
  // because it comes first in the system's list, though zh-Hans comes first in the file.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{}, 1}, {{"de-DE"}, 1}, {{"zh-CN"}, 0}, {{"fr", "zh"}, 0}, {{"en-GB", "zh-Hans"}, 1}};
  for (const auto& [languages, index] : cases) {
    Locale::SetSystemLanguages(languages);
    EXPECT_EQ(Locale::SystemPreference(), index) << testing::PrintToString(languages);
  }
}

}  // namespace
}  // namespace engine
