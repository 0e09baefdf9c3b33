#include "battle/progression/save_text.h"

#include <charconv>

namespace ringfall {
namespace {

// A real save is a few hundred bytes long and four levels deep.
constexpr size_t kMaxBytes = 16 * 1024;
constexpr int kMaxDepth = 16;

}  // namespace

std::string SaveNumber(float value) {
  char text[64];
  return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr};
}

SaveReader::SaveReader(std::string_view text) {
  using Event = Json::parse_event_t;
  std::optional<std::string> member;
  // Each top-level member is taken as soon as it is complete, so a later error cannot lose it.
  const auto collect = [&](int depth, Event event, Json& parsed) {
    Require(depth <= kMaxDepth);
    if (depth != 1) return true;
    if (event == Event::key) {
      member = parsed.get<std::string>();
    } else if (member && event != Event::object_start && event != Event::array_start) {
      m_Root[*member] = std::move(parsed);
    }
    return true;
  };
  const bool parses = Json::parse(text.substr(0, kMaxBytes), collect, false).is_object();
  m_Whole = Require(parses && text.size() <= kMaxBytes);
}

bool SaveReader::Require(bool sound) {
  m_Damaged |= !sound;
  return sound;
}

const SaveReader::Json* SaveReader::Object(const Json& parent, const std::string& key) {
  return Child(parent, key, Json::value_t::object);
}

const SaveReader::Json* SaveReader::Array(const Json& parent, const std::string& key) {
  return Child(parent, key, Json::value_t::array);
}

const SaveReader::Json* SaveReader::Child(const Json& parent, const std::string& key,
                                          Json::value_t type) {
  const auto found = parent.find(key);
  if (found == parent.end() || found->is_null()) return nullptr;
  return Require(found->type() == type) ? &*found : nullptr;
}

int64_t SaveReader::IntegerWithin(const Json& parent, const std::string& key, int64_t low,
                                  int64_t high) {
  const auto found = parent.find(key);
  if (found == parent.end() || !Require(found->is_number_integer())) return 0;
  if (found->is_number_unsigned()) {
    return Require(found->get<uint64_t>() <= static_cast<uint64_t>(high)) ? found->get<int64_t>()
                                                                          : high;
  }
  return Require(found->get<int64_t>() >= low) ? found->get<int64_t>() : low;
}

std::optional<float> SaveReader::Number(const Json& parent, const std::string& key, float low,
                                        float high) {
  const auto found = parent.find(key);
  if (found == parent.end()) return m_Whole ? std::optional(0.f) : std::nullopt;
  if (!Require(found->is_number())) return std::nullopt;
  const double value = found->get<double>();
  if (!Require(value >= low && value <= high)) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace ringfall
