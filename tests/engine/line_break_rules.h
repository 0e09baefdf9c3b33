#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/text_layout.h"
#include "engine/canvas/utf8.h"

namespace engine {

// What a reader of English or Chinese holds against a laid-out text: a line that opens with a
// closing mark or ends with an opening one, one Chinese character left alone where a paragraph
// wraps, or a number parted from its unit. Empty when there is nothing.
inline std::string LineBreakFault(const TextLayout& layout) {
  constexpr std::u32string_view kClosing = U"，。、！？：；）》」』】〉〕］｝”’…％～·,.!?:;)]}%";
  constexpr std::u32string_view kOpening = U"（《「『【〈〔［｛“‘([{";
  const auto isIdeograph = [](char32_t c) { return c >= 0x3400 && c <= 0x9FFF; };
  const auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
  // The line's only word is one Chinese character, with or without punctuation.
  const auto isLoneIdeograph = [&](std::u32string_view line) {
    int ideographs = 0;
    for (const char32_t c : line) {
      if (isIdeograph(c)) {
        ++ideographs;
      } else if (c != U' ' && kClosing.find(c) == kClosing.npos &&
                 kOpening.find(c) == kOpening.npos) {
        return false;
      }
    }
    return ideographs == 1;
  };
  const auto& lines = layout.lines;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::u32string& line = lines[i].characters;
    const std::string shown = "line " + std::to_string(i + 1) + " \"" + EncodeUtf8(line) + "\"";
    if (line.empty()) continue;
    const bool wrapped = lines[i].continues;
    const bool wraps = i + 1 < lines.size() && lines[i + 1].continues;
    if (wrapped && kClosing.find(line.front()) != kClosing.npos) {
      return shown + " starts with closing punctuation";
    }
    if (wraps && kOpening.find(line.back()) != kOpening.npos) {
      return shown + " ends with opening punctuation";
    }
    if ((wrapped || wraps) && isLoneIdeograph(line)) {
      return shown + " holds one Chinese character alone";
    }
    if (wraps) {
      const std::u32string& next = lines[i + 1].characters;
      const std::u32string_view unit = std::u32string_view(next).substr(0, next.find(U' '));
      const bool isUnit = unit == U"s" || unit == U"s." || unit == U"%" || isIdeograph(unit[0]);
      if ((isDigit(line.back()) && isUnit) || (line.back() == U'第' && isDigit(next[0]))) {
        return shown + " parts a number from its unit";
      }
    }
  }
  return {};
}

}  // namespace engine
