/*
 * Splits the SDK's text at every "#" and reads the first two fields as numbers, keeping the rest
 * as text.
 */
#include "foundation/platform/sdk_reply.h"

#include <fmt/format.h>

#include <charconv>

#include "foundation/common.h"

namespace ringfall {
namespace {

constexpr size_t kNumberFields = 2;

std::vector<std::string> SplitFields(std::string_view data) {
  // Begins with one empty field, so empty data gives one field, and "4#1#box###" gives six: "4",
  // "1", "box" and three empty ones.
  std::vector<std::string> fields(1);
  for (const char c : data) {
    if (c == '#') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

bool ReadWholeNumber(const std::string& text, int& number) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character that does not fit, so only the end check turns down
  // "12a". Empty text and overflow show up in ec.
  return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

std::optional<SdkReply> SdkReply::Parse(std::string_view messageName, std::string_view data,
                                        size_t extrasNeeded) {
  const std::vector<std::string> fields = SplitFields(data);
  int number = 0, status = 0;
  // The count is tested first because fields[1] need not exist.
  if (fields.size() < kNumberFields + extrasNeeded || !ReadWholeNumber(fields[0], number) ||
      !ReadWholeNumber(fields[1], status)) {
    Log::Error(fmt::format("{} dropped a malformed message: {}", messageName, data));
    return std::nullopt;
  }
  return SdkReply{
      number, static_cast<CallBackStatus>(status), {fields.begin() + kNumberFields, fields.end()}};
}

}  // namespace ringfall
