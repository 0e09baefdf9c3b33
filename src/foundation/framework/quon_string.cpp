/*
 * Formats a list of texts into a per-thread buffer and returns a copy, so that repeated calls
 * reuse the buffer's memory.
 */
#include "foundation/framework/quon_string.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <iterator>
#include <stdexcept>

namespace ringfall {

std::string QuonString::Format(std::optional<std::string_view> format,
                               const std::optional<Args>& args) {
  if (!format) throw std::invalid_argument("Format is invalid.");
  if (!args) throw std::invalid_argument("Args is invalid.");

  thread_local std::string s_CachedStringBuilder;
  // Clearing at the start also removes what a call that threw midway left behind.
  s_CachedStringBuilder.clear();
  s_CachedStringBuilder.reserve(StringBuilderCapacity);

  fmt::dynamic_format_arg_store<fmt::format_context> values;
  // The store keeps views, not copies, so the list must outlive the formatting below.
  for (const std::string& arg : *args) values.push_back(std::string_view(arg));
  fmt::vformat_to(std::back_inserter(s_CachedStringBuilder), *format, values);
  return s_CachedStringBuilder;
}

}  // namespace ringfall
