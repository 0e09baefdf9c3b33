#include "engine/canvas/utf8.h"

#include <bit>

namespace engine {
namespace {

// By the number of bytes that follow the first: the lowest character, and the first byte's mark.
constexpr char32_t kLowest[] = {0, 0x80, 0x800, 0x10000};
constexpr char32_t kLeadMark[] = {0, 0xC0, 0xE0, 0xF0};
constexpr char32_t kHighest = 0x10FFFF;

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  const size_t tail = std::countl_one(lead) - 1;
  if (tail < 1 || tail > 3 || tail > text.size()) return kReplacementCharacter;
  char32_t character = lead - kLeadMark[tail];
  for (const char byte : text.substr(0, tail)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kLowest[tail] || character > kHighest || surrogate) return kReplacementCharacter;
  text.remove_prefix(tail);
  return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    int tail = 3;
    while (character < kLowest[tail]) --tail;
    text += static_cast<char>(kLeadMark[tail] | character >> 6 * tail);
    while (tail-- > 0) text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
  }
  return text;
}

}  // namespace engine
