#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/asset_error.h"
#include "engine/core/color.h"

namespace engine {

// One value of a JSON asset. Whatever does not fit what is asked for throws an AssetError that
// names the file and the key.
class AssetValue {
 public:
  bool Has(std::string_view key) const;
  AssetValue operator[](std::string_view key) const;
  std::vector<AssetValue> Items() const;
  // In the file's order.
  std::vector<std::pair<std::string, AssetValue>> Members() const;

  bool Bool() const;
  int Int() const;
  float Float() const;
  // A number above 0.
  float Positive() const;
  std::string String() const;
  // "RRGGBB" or "RRGGBBAA".
  Color HexColor() const;

  // For the reader's own checks.
  [[noreturn]] void Reject(std::string_view why) const;

  struct Place;
  explicit AssetValue(std::shared_ptr<const Place> place) : m_Place(std::move(place)) {}

 private:
  std::shared_ptr<const Place> m_Place;
};

// The files in the assets folder beside the executable.
namespace Assets {

// Looks in another folder from now on; empty goes back to the usual one.
void UseFolder(std::string folder);

std::string FullPath(std::string_view file);
std::string ReadFile(std::string_view file);
AssetValue ReadJson(std::string_view file);
// The JSON asset at a resource path: "A/B" is the file config/A/B.json. Parsed only once.
AssetValue LoadConfig(std::string_view path);

}  // namespace Assets

}  // namespace engine
