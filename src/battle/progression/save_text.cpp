#include "battle/progression/save_text.h"

#include <charconv>

namespace ringfall {
namespace {

// A real save is a few hundred bytes long and four levels deep.
constexpr size_t kMaxBytes = 16 * 1024;
constexpr int kMaxDepth = 16;

// Whether a text that breaks off may have cut a number short: it ends in what could be part of a
// number, which begins a value.
bool EndsInNumber(std::string_view text) {
  const size_t tail = text.find_last_not_of("0123456789.eE+-");
  return tail != text.size() - 1 && tail != std::string_view::npos &&
         std::string_view(":,[ \t\r\n").find(text[tail]) != std::string_view::npos;
}

}  // namespace

std::string SaveNumber(float value) {
  char text[64];
  return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr};
}

SaveReader::SaveReader(std::string_view text) {
  using Event = Json::parse_event_t;
  std::optional<std::string> member;
  // A number at the break may be the beginning of a longer one, so a plain value waits here until
  // what follows shows that it is whole.
  std::optional<std::pair<std::string, Json>> waiting;
  const auto settle = [&] {
    if (waiting) m_Root[waiting->first] = std::move(waiting->second);
    waiting.reset();
  };
  // Each top-level member is taken as soon as it is complete, so a later error cannot lose it.
  const auto collect = [&](int depth, Event event, Json& parsed) {
    Require(depth <= kMaxDepth);
    if (depth == 0 && event == Event::object_end) settle();
    if (depth != 1) return true;
    if (event == Event::key) {
      settle();
      member = parsed.get<std::string>();
    } else if (member && event == Event::value) {
      waiting.emplace(*member, std::move(parsed));
    } else if (member && (event == Event::object_end || event == Event::array_end)) {
      m_Root[*member] = std::move(parsed);
    }
    return true;
  };
  const std::string_view parsed = text.substr(0, kMaxBytes);
  const bool parses = Json::parse(parsed, collect, false).is_object();
  if (!Require(parses && text.size() <= kMaxBytes) && !EndsInNumber(parsed)) settle();
}

bool SaveReader::Require(bool sound) {
  m_Damaged |= !sound;
  return sound;
}

const SaveReader::Json* SaveReader::Object(const Json& parent, const std::string& key,
                                           bool mayBeNull) {
  const auto found = parent.find(key);
  if (mayBeNull && found != parent.end() && found->is_null()) return nullptr;
  return Child(parent, key, Json::value_t::object);
}

const SaveReader::Json* SaveReader::Array(const Json& parent, const std::string& key) {
  return Child(parent, key, Json::value_t::array);
}

const SaveReader::Json* SaveReader::Child(const Json& parent, const std::string& key,
                                          Json::value_t type) {
  const auto found = parent.find(key);
  return Require(found != parent.end() && found->type() == type) ? &*found : nullptr;
}

std::optional<int64_t> SaveReader::Integer(const Json& parent, const std::string& key, int64_t low,
                                           int64_t high) {
  const auto found = parent.find(key);
  if (!Require(found != parent.end())) return std::nullopt;
  return Integer(*found, low, high);
}

std::optional<int64_t> SaveReader::Integer(const Json& value, int64_t low, int64_t high) {
  if (!Require(value.is_number_integer())) return std::nullopt;
  const bool fits = value.is_number_unsigned()
                        ? value.get<uint64_t>() <= static_cast<uint64_t>(high)
                        : value.get<int64_t>() <= high;
  if (!Require(fits && value.get<int64_t>() >= low)) return std::nullopt;
  return value.get<int64_t>();
}

std::optional<float> SaveReader::Number(const Json& parent, const std::string& key, float low,
                                        float high) {
  const auto found = parent.find(key);
  if (!Require(found != parent.end() && found->is_number())) return std::nullopt;
  const double value = found->get<double>();
  if (!Require(value >= low && value <= high)) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace ringfall
