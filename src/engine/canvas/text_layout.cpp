#include "engine/canvas/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/utf8.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestSize = 1;

constexpr char32_t kFirstChinese = 0x2E80;
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…—％～·,.!?:;)]%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([+-";

// A run of characters that stays on one line.
struct Word {
  TextLayout::Line text;
  // The blanks before it, which vanish where a line wraps.
  int blanks = 0;
};
using Paragraph = std::vector<Word>;

bool MayBreakBetween(char32_t before, char32_t after) {
  return (before >= kFirstChinese || after >= kFirstChinese) &&
         kNeverLast.find(before) == kNeverLast.npos && kNeverFirst.find(after) == kNeverFirst.npos;
}

std::vector<Paragraph> SplitIntoWords(std::string_view text, Font::Weight weight) {
  std::vector<Paragraph> paragraphs(1);
  int blanks = 0;
  for (char32_t character : DecodeUtf8(text)) {
    if (character == U'\n') {
      paragraphs.emplace_back();
      blanks = 0;
    } else if (character == U' ' || character == U'\t') {
      ++blanks;
    } else if (character > U' ') {
      if (!Font::Has(character)) character = U'?';
      Paragraph& words = paragraphs.back();
      if (words.empty() || blanks > 0 ||
          MayBreakBetween(words.back().text.characters.back(), character)) {
        words.push_back({.blanks = blanks});
        blanks = 0;
      }
      words.back().text.characters += character;
      words.back().text.width += Font::Advance(character, weight);
    }
  }
  return paragraphs;
}

std::vector<TextLayout::Line> BreakLines(const std::vector<Paragraph>& paragraphs, float blankWidth,
                                         float maxWidth) {
  std::vector<TextLayout::Line> lines;
  for (const Paragraph& words : paragraphs) {
    lines.emplace_back();
    for (const Word& word : words) {
      TextLayout::Line& line = lines.back();
      const float width = line.width + word.blanks * blankWidth + word.text.width;
      if (width > maxWidth && !line.characters.empty()) {
        lines.push_back(word.text);
      } else {
        line.characters.append(word.blanks, U' ').append(word.text.characters);
        line.width = width;
      }
    }
  }
  return lines;
}

}  // namespace

TextLayout TextLayout::Fit(std::string_view text, Font::Weight weight, float size, Vec2 box,
                           bool wrap) {
  const Vec2 limit{box.x > 0 ? box.x : kUnlimited, box.y > 0 ? box.y : kUnlimited};
  const std::vector<Paragraph> paragraphs = SplitIntoWords(text, weight);
  const float blankWidth = Font::Advance(U' ', weight);
  for (TextLayout layout{.size = size};; layout.size *= kShrinkStep) {
    layout.lines = BreakLines(paragraphs, blankWidth, wrap ? limit.x / layout.size : kUnlimited);
    const Vec2 extent = layout.Extent();
    const bool overflows = extent.x > limit.x || extent.y > limit.y;
    if (!overflows || layout.size <= kSmallestSize) return layout;
  }
}

Vec2 TextLayout::Extent() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return Vec2{width, 1 + (lines.size() - 1) * kLineSpacing} * size;
}

}  // namespace engine
