#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct MeshVertex {
  Vec3 position;
  Color color;
  // uv[0] is the place in the mesh's texture; the others are free for a material's shader.
  Vec2 uv[3];
};

// A list of triangles, three vertices each.
struct Mesh {
  enum class Texture { None, Glyphs };

  Texture texture = Texture::None;
  std::vector<MeshVertex> vertices;
};

}  // namespace engine
