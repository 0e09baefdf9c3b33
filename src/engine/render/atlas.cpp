#include "engine/render/atlas.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr int kMinHeight = 128;
constexpr int kShelfStep = 8;
// A picture may go on a shelf that is this many times its own height.
constexpr int kShelfSlack = 2;

}  // namespace

Atlas& Atlas::Sprites() {
  static Atlas atlas;
  return atlas;
}

Atlas& Atlas::Glyphs() {
  static Atlas atlas;
  return atlas;
}

void Atlas::StartOver() {
  ++m_Version;
  m_Shelves.clear();
  m_Regions.clear();
  // Plain shapes sample this corner, and so need not interrupt a batch of pictures.
  Add(2, 2, [](int, int) { return PackedColor{255, 255, 255, 255}; });
}

void Atlas::SetDetail(float detail) {
  if (detail == m_Detail) return;
  m_Detail = detail;
  StartOver();
}

Atlas::Region Atlas::Reserve(int width, int height) {
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  const int top = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
  const bool roomForShelf = top + shelfHeight <= kMaxHeight;

  Region* best = nullptr;
  for (Region& shelf : m_Shelves) {
    const bool fits = shelf.height >= height && shelf.width + width <= kWidth;
    const bool wasteful = roomForShelf && shelf.height > shelfHeight * kShelfSlack;
    if (fits && !wasteful && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (!best && !roomForShelf) {
    StartOver();
    return Reserve(width, height);
  }
  if (!best) {
    best = &m_Shelves.emplace_back(Region{0, top, 0, shelfHeight});
    const size_t rows = std::bit_ceil<size_t>(std::max(top + shelfHeight, kMinHeight));
    m_Texels.resize(std::max(m_Texels.size(), rows * kWidth));
  }
  best->width += width;
  return m_Regions.emplace_back(Region{best->width - width, best->y, width, height});
}

Vec2 Atlas::Add(int width, int height, const std::function<PackedColor(int, int)>& texel) {
  const Region region = Reserve(width, height);
  for (int y = 0; y < height; ++y) {
    PackedColor* row = &m_Texels[(region.y + y) * kWidth + region.x];
    for (int x = 0; x < width; ++x) row[x] = texel(x, y);
  }
  return Vec2(region.x, region.y);
}

}  // namespace engine
