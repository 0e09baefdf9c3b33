/*
 * Turns hexadecimal text into a colour, telling by its length whether opacity is given.
 */
#include "engine/core/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hexadecimal digit.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? Rgb(value) : Rgb(value >> 8, (value & 0xFF) / 255.f);
}

}  // namespace engine
