#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

inline constexpr int kMaxLayers = 32;

// One bit for each layer.
using LayerMask = uint32_t;

// A layer's number, given out on the first use of its name. Layer 0 is "Default".
int LayerId(std::string_view name);
std::string_view LayerName(int id);
LayerMask Layers(std::initializer_list<std::string_view> names);

}  // namespace engine
