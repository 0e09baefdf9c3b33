/*
 * Hands out layer numbers from one table shared by the whole program, where an empty name marks a
 * free slot.
 */
#include "engine/scene/layers.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

std::array<std::string, kMaxLayers>& Names() {
  static std::array<std::string, kMaxLayers> names{"Default"};
  return names;
}

}  // namespace

int LayerId(std::string_view name) {
  for (int id = 0; id < kMaxLayers; ++id) {
    std::string& known = Names()[id];
    // Slots fill in order and are not freed, so reaching an empty one means the name is new.
    if (known.empty()) known = name;
    if (known == name) return id;
  }
  throw std::length_error("no room for the layer " + std::string(name));
}

std::string_view LayerName(int id) { return Names().at(id); }

LayerMask Layers(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  for (std::string_view name : names) mask |= LayerMask{1} << LayerId(name);
  return mask;
}

}  // namespace engine
