#include "engine/canvas/text_layout.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/canvas/utf8.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestSize = 1;

constexpr char32_t kFirstChinese = 0x2E80;
// Closing marks lean on what comes before them, opening marks on what follows.
constexpr std::u32string_view kNeverFirst =
    U"，。、！？：；）》」』】〉〕］｝〗”’…—％～·・,.!?:;)]}%";
constexpr std::u32string_view kNeverLast = U"（《「『【〈〔［｛〖“‘([{+-";
// Written after a number and a blank, these belong to the number. A Chinese character there is
// always its measure word or unit.
constexpr std::array<std::u32string_view, 4> kUnits = {U"s", U"ms", U"m", U"%"};
// A Chinese prefix of ordinals: it stays with its number.
constexpr char32_t kOrdinal = U'第';
// How much narrower each try at a better last line is, in font sizes.
constexpr float kNarrowing = 0.01f;
// Chinese marks after which a line reads as a whole clause.
constexpr std::u32string_view kPauses = U"，。；：！？";
// A last line narrower than this share of the measure looks left over; a line that ends early at
// a pause keeps at least the other share.
constexpr float kShortLastLine = 0.34f;
constexpr float kShortestAtPause = 0.5f;

// A run of characters that stays on one line.
struct Word {
  TextLayout::Line text;
  // The blanks before it, which vanish where a line wraps.
  int blanks = 0;
};
using Paragraph = std::vector<Word>;
using Lines = std::vector<TextLayout::Line>;

bool IsIdeograph(char32_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || c >= 0x20000;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsMark(char32_t c) {
  return kNeverFirst.find(c) != kNeverFirst.npos || kNeverLast.find(c) != kNeverLast.npos;
}

// Whether the line's only word is one Chinese character, with or without punctuation. Where a
// paragraph wraps, no line is left like that.
bool IsLoneIdeograph(std::u32string_view line) {
  int ideographs = 0;
  for (const char32_t c : line) {
    if (IsIdeograph(c)) {
      ++ideographs;
    } else if (c != U' ' && !IsMark(c)) {
      return false;
    }
  }
  return ideographs == 1;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  return (before >= kFirstChinese || after >= kFirstChinese) &&
         kNeverLast.find(before) == kNeverLast.npos && kNeverFirst.find(after) == kNeverFirst.npos;
}

bool IsUnit(std::u32string_view word) {
  if (IsIdeograph(word.front())) return true;
  while (word.size() > 1 && kNeverFirst.find(word.back()) != kNeverFirst.npos) {
    word.remove_suffix(1);
  }
  return std::ranges::find(kUnits, word) != kUnits.end();
}

// Whether the blanks between two words must not become a line break.
bool KeepsTogether(std::u32string_view before, std::u32string_view after) {
  if (kNeverFirst.find(after.front()) != kNeverFirst.npos) return true;
  if (kNeverLast.find(before.back()) != kNeverLast.npos) return true;
  if (IsDigit(before.back()) && IsUnit(after)) return true;
  return before.back() == kOrdinal && IsDigit(after.front());
}

// A Latin question mark, colon and the like beside Chinese are drawn in their Chinese forms, so
// that a text put together from pieces reads as Chinese typesetting would have it.
void WidenMarksBesideChinese(std::u32string& text) {
  constexpr std::u32string_view kNarrow = U"?:!;,", kWide = U"？：！；，";
  const auto isChinese = [&text](size_t i) { return i < text.size() && text[i] >= kFirstChinese; };
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t mark = kNarrow.find(text[i]);
    if (mark == kNarrow.npos) continue;
    const size_t before = i == 0 ? text.npos : text.find_last_not_of(U' ', i - 1);
    if (isChinese(before) || isChinese(text.find_first_not_of(U' ', i + 1))) text[i] = kWide[mark];
  }
}

std::vector<Paragraph> SplitIntoWords(std::string_view text, Font::Weight weight) {
  std::vector<Paragraph> paragraphs(1);
  int blanks = 0;
  std::u32string characters = DecodeUtf8(text);
  WidenMarksBesideChinese(characters);
  for (char32_t character : characters) {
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

// Joins the words that a blank parts but that must not be parted by a line break.
void JoinUnbreakable(Paragraph& words, float blankWidth) {
  for (size_t i = 1; i < words.size();) {
    Word& before = words[i - 1];
    const Word& after = words[i];
    if (after.blanks > 0 && KeepsTogether(before.text.characters, after.text.characters)) {
      before.text.characters.append(after.blanks, U' ').append(after.text.characters);
      before.text.width += after.blanks * blankWidth + after.text.width;
      words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// With `breakAfter`, a line also ends after that word.
Lines BreakParagraph(const Paragraph& words, float blankWidth, float maxWidth,
                     size_t breakAfter = std::u32string::npos) {
  Lines lines(1);
  for (size_t i = 0; i < words.size(); ++i) {
    const Word& word = words[i];
    TextLayout::Line& line = lines.back();
    const float width = line.width + word.blanks * blankWidth + word.text.width;
    if ((width > maxWidth || i == breakAfter + 1) && !line.characters.empty()) {
      lines.push_back(word.text);
      lines.back().continues = true;
    } else {
      line.characters.append(word.blanks, U' ').append(word.text.characters);
      line.width = width;
    }
  }
  return lines;
}

// For the lines of one paragraph.
bool HasLoneIdeograph(const Lines& lines) {
  return lines.size() > 1 && std::ranges::any_of(lines, [](const TextLayout::Line& line) {
           return IsLoneIdeograph(line.characters);
         });
}

float Widest(const Lines& lines) {
  float widest = 0;
  for (const TextLayout::Line& line : lines) widest = std::max(widest, line.width);
  return widest;
}

// Narrows the measure while a line would hold one Chinese character alone and that costs no extra
// line.
Lines WithoutLoneIdeograph(const Paragraph& words, float blankWidth, const Lines& greedy) {
  Lines tried = greedy;
  while (HasLoneIdeograph(tried)) {
    const float widest = Widest(tried);
    tried = BreakParagraph(words, blankWidth, widest - kNarrowing);
    if (tried.size() != greedy.size() || Widest(tried) >= widest) return greedy;
  }
  return tried;
}

// Where the last line holds little, ends a line at the latest Chinese pause that gives the last
// line more, as long as the text takes no extra line and no line comes out short or lone.
Lines EndingAtPause(const Paragraph& words, float blankWidth, float maxWidth, Lines lines) {
  if (lines.size() < 2 || lines.back().width >= kShortLastLine * maxWidth) return lines;
  for (size_t k = words.size() - 1; k-- > 0;) {
    const std::u32string& word = words[k].text.characters;
    if (kPauses.find(word.back()) == kPauses.npos) continue;
    Lines tried = BreakParagraph(words, blankWidth, maxWidth, k);
    const bool even = std::all_of(tried.begin(), tried.end() - 1, [maxWidth](const auto& line) {
      return line.width >= kShortestAtPause * maxWidth;
    });
    if (tried.size() == lines.size() && even && tried.back().width > lines.back().width &&
        !HasLoneIdeograph(tried)) {
      return tried;
    }
  }
  return lines;
}

Lines BreakWell(const Paragraph& words, float blankWidth, float maxWidth) {
  const Lines greedy = BreakParagraph(words, blankWidth, maxWidth);
  return EndingAtPause(words, blankWidth, maxWidth,
                       WithoutLoneIdeograph(words, blankWidth, greedy));
}

Lines BreakLines(const std::vector<Paragraph>& paragraphs, float blankWidth, float maxWidth) {
  Lines lines;
  for (const Paragraph& words : paragraphs) {
    Lines broken = BreakWell(words, blankWidth, maxWidth);
    lines.insert(lines.end(), broken.begin(), broken.end());
  }
  return lines;
}

}  // namespace

TextLayout TextLayout::Fit(std::string_view text, Font::Weight weight, float size, Vec2 box,
                           bool wrap) {
  const Vec2 limit{box.x > 0 ? box.x : kUnlimited, box.y > 0 ? box.y : kUnlimited};
  const float blankWidth = Font::Advance(U' ', weight);
  std::vector<Paragraph> paragraphs = SplitIntoWords(text, weight);
  for (Paragraph& words : paragraphs) JoinUnbreakable(words, blankWidth);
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
