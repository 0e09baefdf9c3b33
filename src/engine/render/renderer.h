#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// A drawn frame: four bytes (red, green, blue, 255) for each pixel, top row first.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// Sends draw lists to OpenGL ES 3. Its context must be current for the whole of its life; it needs
// no depth, stencil or multisample buffers. Throws an AssetError when a shader does not compile.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Draws a speck with each material shader, which the next Draw clears away. A driver compiles a
  // shader when it is first used, and that would otherwise cost several frames in mid-play.
  void WarmUp();
  // Clears the bound framebuffer and fills `list.size` pixels of it. The list must be the one that
  // was built last, and after the renderer was made, since building may move pictures within their
  // textures.
  void Draw(const DrawList& list);
  // What the last Draw drew. Call it before swapping buffers.
  Pixels ReadPixels() const;

 private:
  struct State;
  std::unique_ptr<State> m_State;
};

}  // namespace engine
