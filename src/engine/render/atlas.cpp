#include "engine/render/atlas.h"

namespace engine {
namespace {

// The height is never a power of two, for which a software renderer would compile its shaders anew.
constexpr int kHeightStep = 255;
constexpr int kMaxHeight = 8 * kHeightStep;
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
  m_Pictures.clear();
  // Plain shapes sample this corner, and so need not interrupt a batch of pictures.
  Add(2, 2, [](int, int) { return PackedColor{255, 255, 255, 255}; });
}

void Atlas::SetDetail(float detail) {
  if (detail == m_Detail) return;
  m_Detail = detail;
  StartOver();
}

int Atlas::UsedRows() const {
  return m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
}

int Atlas::Height() const { return (UsedRows() + kHeightStep - 1) / kHeightStep * kHeightStep; }

Atlas::Region Atlas::Reserve(int width, int height) {
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  const int top = UsedRows();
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
  if (!best) best = &m_Shelves.emplace_back(Region{0, top, 0, shelfHeight});
  best->width += width;
  return {best->width - width, best->y, width, height};
}

Vec2 Atlas::Add(int width, int height, const std::function<PackedColor(int, int)>& texel) {
  const Region region = Reserve(width, height);
  std::vector<PackedColor>& texels = m_Pictures.emplace_back(Picture{region}).texels;
  texels.reserve(width * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texels.push_back(texel(x, y));
  }
  return Vec2(region.x, region.y);
}

}  // namespace engine
