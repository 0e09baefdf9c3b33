#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// Many small pictures in one texture, kept in memory so that any GL context can copy it. It grows
// as pictures arrive. Once full it starts over, and those still in use come back as they are drawn.
class Atlas {
 public:
  static constexpr int kWidth = 2048;

  struct Region {
    int x = 0, y = 0, width = 0, height = 0;
  };
  struct Picture {
    Region region;
    std::vector<PackedColor> texels;
  };

  Atlas() { StartOver(); }

  static Atlas& Sprites();
  static Atlas& Glyphs();

  // Stores the picture whose texels `texel` gives by column and row, and returns its first corner.
  Vec2 Add(int width, int height, const std::function<PackedColor(int, int)>& texel);
  // Changes when the atlas starts over.
  uint64_t Version() const { return m_Version; }

  // The share of the wanted resolution at which to add pictures. It is below 1 only after a single
  // frame has needed more than the atlas holds.
  float Detail() const { return m_Detail; }
  void SetDetail(float detail);

  int Height() const;
  // In the order in which they were added.
  std::span<const Picture> Pictures() const { return m_Pictures; }

 private:
  void StartOver();
  int UsedRows() const;
  Region Reserve(int width, int height);

  // A row of pictures of about one height; its `width` is how much of it they take.
  std::vector<Region> m_Shelves;
  std::vector<Picture> m_Pictures;
  uint64_t m_Version = 0;
  float m_Detail = 1;
};

// Pictures are rasterised only at sizes that are a power of this, so that an object that grows or
// shrinks needs few of them. Shown at most this much smaller, a picture does not shimmer.
inline constexpr float kRasterStep = 1.41421356f;

}  // namespace engine
