#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

// One picture of assets/art, named by its path there without ".svg". Cheap to copy.
class Sprite {
 public:
  // In the world, this many pixels of a picture make one unit.
  static constexpr float kPixelsPerUnit = 100;

  Sprite() = default;
  // Throws an AssetError when there is no such picture. It needs no window.
  static Sprite Load(std::string_view name);

  explicit operator bool() const { return m_Entry != nullptr; }
  bool operator==(const Sprite&) const = default;
  std::string_view Name() const;
  // In the picture's own pixels.
  Vec2 Size() const;

  struct Entry;
  struct Raster;

 private:
  friend class Painter;
  // The picture in the sprite texture, sharp when one of its pixels covers `scale` on screen.
  const Raster& Prepare(float scale) const;

  Entry* m_Entry = nullptr;
};

}  // namespace engine
