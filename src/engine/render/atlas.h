#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// Many small pictures in one texture, whose size follows the screen's. Once it is full, a new
// picture takes the place of those that will be missed least, which come back when they are next
// drawn. So memory stays level however long the game runs.
class Atlas {
 public:
  // Not a power of two: the rows of such a texture would compete for the same lines of a cache.
  static constexpr int kWidth = 2032;
  static constexpr int kLargestSide = 2000;

  struct Region {
    int x = 0, y = 0, width = 0, height = 0;
  };
  struct Picture {
    Region region;
    // Only until the renderer has taken them.
    std::vector<PackedColor> texels;
    // The frames in which it was added and last used.
    int64_t added = 0, used = 0;
    bool dropped = false;

    Vec2 Corner() const { return Vec2(region.x, region.y); }
  };
  using PictureRef = std::shared_ptr<Picture>;

  // It starts with room for this many texels for each pixel of the screen.
  explicit Atlas(float texelsPerPixel) : m_TexelsPerPixel(texelsPerPixel) { BeginFrame(); }

  static Atlas& Sprites();
  static Atlas& Glyphs();

  void BeginFrame();
  int64_t Frame() const { return m_Frame; }

  // Stores the picture whose texels `texel` gives by column and row.
  PictureRef Add(int width, int height, const std::function<PackedColor(int, int)>& texel);
  // Marks the picture as wanted in this frame. Returns false if there is none, or it was dropped.
  bool Use(const PictureRef& picture) const {
    if (picture) picture->used = m_Frame;
    return picture && !picture->dropped;
  }
  // Changes whenever a picture is dropped.
  uint64_t Version() const { return m_Version; }

  // Drops every picture.
  void StartOver();
  // For a frame whose pictures do not fit. It starts over, and if that has been tried in this
  // frame, it grows as well or, failing that, asks for less detail.
  void MakeRoom();
  // The share of the wanted resolution at which to add pictures.
  float Detail() const { return m_Detail; }

  int Height() const { return m_Height; }
  std::span<const PictureRef> Pictures() const { return m_Pictures; }

 private:
  int MostHeight() const;
  int64_t CostOfDropping(const Picture& picture) const;
  std::optional<Region> FindRoom(int width, int height) const;
  void DropWithin(const Region& region);

  float m_TexelsPerPixel;
  Vec2 m_Screen;
  int m_Height = 0;
  std::vector<PictureRef> m_Pictures;
  int64_t m_Frame = 0, m_LastCrowdedFrame = 0;
  uint64_t m_Version = 0;
  float m_Detail = 1;
};

// Pictures are rasterised only at sizes that are a power of this, so that an object that grows or
// shrinks needs few of them. Shown at most this much smaller, a picture does not shimmer.
inline constexpr float kRasterStep = 1.41421356f;

}  // namespace engine
