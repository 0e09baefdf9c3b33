#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Scene;
struct Material;

// Premultiplied, so that light which is only added is simply a colour without alpha.
struct PackedColor {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct DrawVertex {
  // In screen pixels.
  Vec2 position;
  PackedColor color;
  // In texels. The corner texel of every texture is white.
  Vec2 uv;
  // How far the texture's own colours give way to white.
  float bleach = 0;
  // How many pixels lie between it and each side of its quad: two opposite ones, then the other
  // two. The last pixel before a side fades out.
  std::array<float, 4> clearance{1, 1, 1, 1};
};

// What a material's own shader gets.
struct MaterialVertex {
  DrawVertex base;
  Vec2 uv1, uv2;
};

// Triangles that one draw call can take.
struct DrawBatch {
  enum class Texture { None, Sprites, Glyphs };

  Texture texture = Texture::None;
  Bounds clip;
  // A range of the list's indices or, with a material, of its material vertices.
  uint32_t first = 0, count = 0;
  std::shared_ptr<const Material> material;
  float pixelsPerUnit = 1;
};

// One frame as triangles on the screen, back to front. Keep it from frame to frame, and building
// it allocates nothing.
struct DrawList {
  Vec2 size;
  Color background;
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<MaterialVertex> materialVertices;
  std::vector<DrawBatch> batches;
};

// Replaces the list with what the scene's cameras see on a screen of ScreenSize(). Needs no GL.
void BuildDrawList(Scene& scene, DrawList& list);

}  // namespace engine
