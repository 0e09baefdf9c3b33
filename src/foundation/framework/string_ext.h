#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringfall::StringExt {

bool IsNullOrEmpty(std::optional<std::string_view> target);
// Of UTF-8 text; the no-break, typographic and ideographic spaces go too.
std::string RemoveWhitespace(std::string_view target);
// Byte offsets, in increasing order.
std::vector<int> AllIndexOf(std::string_view target, char value);

}  // namespace ringfall::StringExt
