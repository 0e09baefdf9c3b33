#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// What the profile and the run save share in reading and writing their JSON.
namespace ringfall {

// The shortest decimal that reads back as the same value: 1, 0.8, never an exponent.
std::string SaveNumber(float value);

// Reads a stored text without trusting it. Nothing throws: whatever is unsound marks the text as
// damaged and reads as the next best thing, so that the rest can be salvaged.
class SaveReader {
 public:
  using Json = nlohmann::json;

  explicit SaveReader(std::string_view text);

  // Of a text that breaks off, the members before the break.
  const Json& Root() const { return m_Root; }
  bool IsDamaged() const { return m_Damaged; }
  // Marks the text as damaged unless `sound`, which it returns.
  bool Require(bool sound);

  // Null when the member is absent, null or of another type.
  const Json* Object(const Json& parent, const std::string& key);
  const Json* Array(const Json& parent, const std::string& key);

  // Zero when absent or no integer; the nearest value when it does not fit.
  template <class T = int>
  T Integer(const Json& parent, const std::string& key) {
    return static_cast<T>(
        IntegerWithin(parent, key, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
  // Zero when absent. Nothing when it is no number or outside the range, or may have been lost
  // with the end of the text.
  std::optional<float> Number(const Json& parent, const std::string& key, float low, float high);

 private:
  const Json* Child(const Json& parent, const std::string& key, Json::value_t type);
  int64_t IntegerWithin(const Json& parent, const std::string& key, int64_t low, int64_t high);

  Json m_Root = Json::object();
  bool m_Whole = false;
  bool m_Damaged = false;
};

}  // namespace ringfall
