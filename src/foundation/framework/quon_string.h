#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/to_text.h"

// Fills {0}, {1}, ... in a buffer that each thread keeps. A missing format or list throws
// std::invalid_argument.
namespace ringfall::QuonString {

inline constexpr size_t StringBuilderCapacity = 1024;

using Args = std::vector<std::string>;

std::string Format(std::optional<std::string_view> format, const std::optional<Args>& args);

template <class... Values>
requires(sizeof...(Values) > 0 &&
         (!std::is_convertible_v<Values, std::optional<Args>> && ...)) std::string
    Format(std::optional<std::string_view> format, const Values&... values) {
  return Format(format, Args{ToText(values)...});
}

}  // namespace ringfall::QuonString
