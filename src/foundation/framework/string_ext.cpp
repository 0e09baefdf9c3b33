/*
 * Small text helpers that work on bytes: an empty-or-missing test, the removal of Unicode white
 * space and a search for one character.
 */
#include "foundation/framework/string_ext.h"

namespace ringfall::StringExt {
namespace {

constexpr std::string_view kWhitespace[] = {
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

// The length in bytes of the white-space character that the text starts with, or 0.
size_t LeadingWhitespace(std::string_view text) {
  for (const std::string_view space : kWhitespace) {
    if (text.starts_with(space)) return space.size();
  }
  return 0;
}

}  // namespace

bool IsNullOrEmpty(std::optional<std::string_view> target) { return !target || target->empty(); }

std::string RemoveWhitespace(std::string_view target) {
  std::string kept;
  for (size_t i = 0; i < target.size();) {
    if (const size_t length = LeadingWhitespace(target.substr(i))) {
      i += length;
    } else {
      kept += target[i++];
    }
  }
  return kept;
}

std::vector<int> AllIndexOf(std::string_view target, char value) {
  std::vector<int> indices;
  for (size_t i = 0; i < target.size(); ++i) {
    if (target[i] == value) indices.push_back(static_cast<int>(i));
  }
  return indices;
}

}  // namespace ringfall::StringExt
