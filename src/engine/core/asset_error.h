#pragma once

#include <stdexcept>

namespace engine {

// An asset is missing or malformed. The message names the file or path, and the key if any.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
