#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/platform/platform_types.h"

namespace ringfall {

// A message from the SDK: two whole numbers and perhaps further fields, joined by "#".
struct SdkReply {
  int number = 0;
  CallBackStatus status{};
  std::vector<std::string> extras;

  // Logs an error and gives none when `data` is malformed or has fewer further fields than needed.
  static std::optional<SdkReply> Parse(std::string_view messageName, std::string_view data,
                                       size_t extrasNeeded = 0);
};

}  // namespace ringfall
