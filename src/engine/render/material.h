#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/ordered_map.h"

namespace engine {

// A shader, by its name under assets/shaders, and values for it. The empty name is the standard
// shader, which multiplies what is drawn by the colour "_Color". Any other applies to meshes
// only, and draws each in two passes so that it can put something under all of its triangles.
struct Material {
  std::string shader;
  OrderedMap<std::string, Color> colors;
  OrderedMap<std::string, float> numbers;

  // Reads the asset at a resource path such as "Mats/Yellow". All callers share the one copy.
  static std::shared_ptr<Material> Load(std::string_view path);
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
