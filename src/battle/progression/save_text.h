#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// What the profile and the run save share in reading and writing their JSON.
namespace ringfall {

// The shortest decimal that reads back as the same value: 1, 0.8, never an exponent.
std::string SaveNumber(float value);

// Reads a stored text without trusting it. Nothing throws: whatever is unsound, absent or out of
// its range marks the text as damaged and reads as nothing, so that the rest can be salvaged.
class SaveReader {
 public:
  using Json = nlohmann::json;

  explicit SaveReader(std::string_view text);

  // Of a text that breaks off, the members before the break whose values are complete: a number
  // counts only once what follows it shows that it ended there.
  const Json& Root() const { return m_Root; }
  bool IsDamaged() const { return m_Damaged; }
  // Marks the text as damaged unless `sound`, which it returns.
  bool Require(bool sound);

  // Null when the member is absent or of another type. An object that may be null is no damage
  // when it is.
  const Json* Object(const Json& parent, const std::string& key, bool mayBeNull = false);
  const Json* Array(const Json& parent, const std::string& key);

  // Nothing when absent, no integer or outside [low, high].
  std::optional<int64_t> Integer(const Json& parent, const std::string& key, int64_t low,
                                 int64_t high);
  std::optional<int64_t> Integer(const Json& value, int64_t low, int64_t high);
  // Nothing when absent, no number or outside [low, high].
  std::optional<float> Number(const Json& parent, const std::string& key, float low, float high);

 private:
  const Json* Child(const Json& parent, const std::string& key, Json::value_t type);

  Json m_Root = Json::object();
  bool m_Damaged = false;
};

}  // namespace ringfall
