#include <gtest/gtest.h>

#include "engine/host/assets.h"
#include "line_break_rules.h"

namespace engine {
namespace {

constexpr float kSize = 10;

float WidthOf(std::string_view text) {
  return TextLayout::Fit(text, Font::Weight::Regular, kSize, {}, false).Extent().x;
}

std::string Lines(const TextLayout& layout) {
  std::string lines;
  for (const auto& line : layout.lines) lines += EncodeUtf8(line.characters) + "|";
  return lines;
}

// Each text is laid out in a box as wide as its first `fits` takes, a little more, where a greedy
// break goes wrong.
TEST(TextLineBreaks, KeepNumbersWithUnitsMarksWithTheirWordsAndNoCharacterAlone) {
  struct Case {
    const char* text;
    const char* fits;
    const char* expected;
  };
  const Case cases[] = {
      {"Run faster for 2 s", "Run faster for 2", "Run faster for|2 s|"},
      {"Stun them for 0.8 s.", "Stun them for 0.8", "Stun them for|0.8 s.|"},
      {"Shots have a 20 % chance", "Shots have a 20", "Shots have a|20 % chance|"},
      {"旋转 2 秒", "旋转 2", "旋转|2 秒|"},
      {"恢复 3 格充能", "恢复 3", "恢复|3 格|充能|"},
      {"直到第 12 回合", "直到第 12 回", "直到|第 12 回合|"},
      {"甲乙 （丙丁）", "甲乙 （丙", "甲乙|（丙丁）|"},
      {"球形态下不会开火。", "球形态下不会开", "球形态下不会|开火。|"},
      {"枪会射击最近的敌人，球形态下不会开火。", "枪会射击最近的敌人，球形态下不会开",
       "枪会射击最近的敌人，|球形态下不会开火。|"},
      {"开火。\n跳起来撞它！", "开火。", "开火。|跳起来|撞它！|"},
  };
  for (const auto& [text, fits, expected] : cases) {
    const Vec2 box{WidthOf(fits) + 0.5f, 0};
    const TextLayout layout = TextLayout::Fit(text, Font::Weight::Regular, kSize, box, true);
    EXPECT_EQ(Lines(layout), expected) << text;
    EXPECT_EQ(LineBreakFault(layout), "") << text;
    EXPECT_EQ(layout.size, kSize) << text;
  }
}

TEST(TextLineBreaks, AloneCharacterIsAcceptedOnlyWhereNoBetterBreakExists) {
  // The paragraph is a single character, or balancing it would take an extra line.
  const TextLayout single = TextLayout::Fit("好\n不", Font::Weight::Regular, kSize, {}, true);
  EXPECT_EQ(Lines(single), "好|不|");
  EXPECT_EQ(LineBreakFault(single), "");
  const float box = WidthOf("Unbreakable");
  const TextLayout stuck =
      TextLayout::Fit("Unbreakable 火", Font::Weight::Regular, kSize, {box + 0.5f, 0}, true);
  EXPECT_EQ(Lines(stuck), "Unbreakable|火|");
}

// Texts put together from a translated piece and a mark written in code.
TEST(TextLayoutMarks, LatinMarksBesideChineseAreDrawnInTheirChineseForms) {
  const std::pair<const char*, const char*> cases[] = {
      {"提前到 3 级解锁?", "提前到 3 级解锁？|"},
      {"下一回合 3:歼灭敌人", "下一回合 3：歼灭敌人|"},
      {"好 !", "好 ！|"},
      {"Next up, round 3: Hunt", "Next up, round 3: Hunt|"},
      {"Ready?", "Ready?|"},
      {"3:4", "3:4|"},
  };
  for (const auto& [text, drawn] : cases) {
    EXPECT_EQ(Lines(TextLayout::Fit(text, Font::Weight::Regular, kSize, {}, false)), drawn);
  }
}

}  // namespace
}  // namespace engine
