/*
 * Loads materials from config assets and keeps each under its path, so that later calls share the
 * first one's object.
 */
#include "engine/render/material.h"

#include <map>

#include "engine/core/restart.h"
#include "engine/host/assets.h"

namespace engine {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, MaterialRef, std::less<>> g_Loaded;
const ResetOnRestart kReset{g_Loaded};

}  // namespace

MaterialRef Material::Load(std::string_view path) {
  if (const auto found = g_Loaded.find(path); found != g_Loaded.end()) return found->second;

  const AssetValue file = Assets::LoadConfig(path);
  auto material = std::make_shared<Material>();
  if (file.Has("shader")) material->shader = file["shader"].String();
  for (const auto& [name, value] : file["colors"].Members()) {
    material->colors[name] = value.HexColor();
  }
  if (file.Has("numbers")) {
    for (const auto& [name, value] : file["numbers"].Members()) {
      material->numbers[name] = value.Float();
    }
  }
  // Stored only once it is complete, so a load that throws leaves no half-filled entry.
  g_Loaded.emplace(path, material);
  return material;
}

}  // namespace engine
