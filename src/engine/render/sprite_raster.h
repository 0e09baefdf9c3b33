#pragma once

#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/sprite.h"

namespace engine {

// One size of a sprite in the sprite texture, without its empty parts.
struct Sprite::Raster {
  struct Piece {
    // As shares of the picture, from its lower left corner.
    Bounds area;
    // The texels at the area's `min` and `max`.
    Bounds uv;
  };

  std::vector<Piece> pieces;
  Atlas::PictureRef picture;
};

}  // namespace engine
