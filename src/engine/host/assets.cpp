/*
 * Finds files in the assets folder and hands out their JSON as handles that check each value as it
 * is read. ReadJson parses a document into a root handle; indexing, Items and Members make child
 * handles that carry the file name and a longer key path. The typed getters test type and range
 * first, and a misfit ends in Reject. The chosen folder and the parsed configs last for the whole
 * program, not for one scene.
 */
#include "engine/host/assets.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// A value within its document, and the way to it for error messages.
struct AssetValue::Place {
  std::shared_ptr<const Json> json;  // shares ownership of the whole document
  std::string file;
  std::string key;

  AssetValue Below(const Json& child, std::string childKey) const {
    // The aliasing constructor points at the child but counts a reference to the whole document,
    // so a child handle may outlive its parent's. `child` must lie within that document.
    return AssetValue(
        std::make_shared<Place>(std::shared_ptr<const Json>(json, &child), file, childKey));
  }
  std::string MemberKey(std::string_view name) const {
    return fmt::format("{}{}{}", key, key.empty() ? "" : ".", name);
  }
};

namespace {

std::string chosenFolder;

std::string ExecutableFolder() {
  // SDL allocates the path, so SDL must free it. It ends in a separator, which lets FullPath
  // append "assets" directly; on null the folder is relative to the working directory.
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), SDL_free);
  return path ? path.get() : "";
}

}  // namespace

bool AssetValue::Has(std::string_view key) const { return m_Place->json->contains(key); }

AssetValue AssetValue::operator[](std::string_view key) const {
  const Json& json = *m_Place->json;
  if (!json.is_object()) Reject("must be an object");
  const auto found = json.find(key);
  // A missing member has no value to point at, so the parent's stands in, only to carry the
  // member's key into the error.
  if (found == json.end()) m_Place->Below(json, m_Place->MemberKey(key)).Reject("is missing");
  return m_Place->Below(*found, m_Place->MemberKey(key));
}

std::vector<AssetValue> AssetValue::Items() const {
  if (!m_Place->json->is_array()) Reject("must be a list");
  std::vector<AssetValue> items;
  for (const Json& item : *m_Place->json) {
    items.push_back(m_Place->Below(item, fmt::format("{}[{}]", m_Place->key, items.size())));
  }
  return items;
}

std::vector<std::pair<std::string, AssetValue>> AssetValue::Members() const {
  if (!m_Place->json->is_object()) Reject("must be an object");
  std::vector<std::pair<std::string, AssetValue>> members;
  for (const auto& [name, value] : m_Place->json->get_ref<const Json::object_t&>()) {
    members.emplace_back(name, m_Place->Below(value, m_Place->MemberKey(name)));
  }
  return members;
}

bool AssetValue::Bool() const {
  if (!m_Place->json->is_boolean()) Reject("must be true or false");
  return m_Place->json->get<bool>();
}

int AssetValue::Int() const {
  if (!m_Place->json->is_number_integer()) Reject("must be a whole number");
  // A double holds each int exactly, so 3000000000 fails the range check instead of wrapping.
  const double value = m_Place->json->get<double>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    Reject("is out of range");
  }
  return static_cast<int>(value);
}

float AssetValue::Float() const {
  if (!m_Place->json->is_number()) Reject("must be a number");
  const double value = m_Place->json->get<double>();
  if (std::abs(value) > std::numeric_limits<float>::max()) Reject("is out of range");
  return static_cast<float>(value);
}

float AssetValue::Positive() const {
  const float value = Float();
  // Tested after narrowing to float, so 1e-50, which becomes 0, is refused too.
  if (value <= 0) Reject("must be above 0");
  return value;
}

std::string AssetValue::String() const {
  if (!m_Place->json->is_string()) Reject("must be a text");
  return m_Place->json->get<std::string>();
}

Color AssetValue::HexColor() const {
  const std::optional<Color> color = Color::Parse("#" + String());
  if (!color) Reject("must be a colour, RRGGBB or RRGGBBAA");
  return *color;
}

void AssetValue::Reject(std::string_view why) const {
  throw AssetError(fmt::format("assets/{}: {}: {}", m_Place->file,
                               m_Place->key.empty() ? "top level" : m_Place->key, why));
}

void Assets::UseFolder(std::string folder) { chosenFolder = std::move(folder); }

std::string Assets::FullPath(std::string_view file) {
  static const std::string usualFolder = ExecutableFolder() + "assets";
  return std::filesystem::path(chosenFolder.empty() ? usualFolder : chosenFolder) / file;
}

std::string Assets::ReadFile(std::string_view file) {
  const std::string path = FullPath(file);
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw AssetError(fmt::format("{}: {}", path, error.message()));
  std::string bytes(size, '\0');
  // A short read sets the stream's fail state, so this one test covers a failed open and a file
  // that has shrunk since it was measured.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw AssetError(fmt::format("{}: {}", path, std::strerror(errno)));
  }
  return bytes;
}

AssetValue Assets::ReadJson(std::string_view file) {
  try {
    auto document = std::make_shared<const Json>(Json::parse(ReadFile(file)));
    return AssetValue(std::make_shared<AssetValue::Place>(document, std::string(file)));
  } catch (const Json::exception& error) {
    // The parser's message starts with a bracketed code that helps nobody.
    const std::string_view message = error.what();
    // Cuts just past the first bracket. Without one, npos + 1 wraps to 0 and the whole message
    // stays.
    throw AssetError(fmt::format("assets/{}:{}", file, message.substr(message.find(']') + 1)));
  }
}

AssetValue Assets::LoadConfig(std::string_view path) {
  static std::map<std::string, AssetValue> parsed;
  const std::string file = fmt::format("config/{}.json", path);
  const std::string fullPath = FullPath(file);
  // Keyed by full path, so the same config in another folder is parsed separately after UseFolder.
  // If ReadJson throws, nothing is stored and the next call tries again.
  if (!parsed.contains(fullPath)) parsed.emplace(fullPath, ReadJson(file));
  return parsed.at(fullPath);
}

}  // namespace engine
