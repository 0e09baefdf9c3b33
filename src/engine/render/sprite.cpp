#include "engine/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "engine/host/assets.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_raster.h"

namespace engine {

struct Sprite::Entry {
  struct Level {
    float scale;
    // The largest scale on screen for which it is used.
    float servesUpTo;
    Raster raster;
    // The first and the last of the latest run of frames in which it was wanted but missing.
    int64_t missedSince = 0, missedUntil = 0;
  };

  std::string name, svg;
  Vec2 size;
  // From small to large, each rasterised when it is first shown.
  std::vector<Level> levels;
};

namespace {

// Limits on a raster's longer side and on its area, in texels.
constexpr float kSmallestSide = 8;
constexpr float kLargestSide = Atlas::kLargestSide - 4;  // less padding and rounding
constexpr float kLargestArea = 1000 * 1000;
// A raster of more texels than this is rather shown a little enlarged than made twice as costly.
constexpr float kCostlyArea = 300 * 300;
constexpr float kCostlyStretch = 1.2f;
// While the camera zooms, a sprite passes through many sizes. So a raster of more texels than this
// is made only once it has been wanted for some frames, if another size can stand in until then.
constexpr float kSlowArea = 120 * 120;
constexpr int kFramesToWait = 6;
constexpr int kFurthestStandIn = 3;
// Marks a picture of nothing but gradients, which gains nothing from being rasterised larger.
constexpr std::string_view kSoftMark = "data-soft=";

// A large raster is drawn as a grid of tiles if that leaves out enough, as inside a ring.
constexpr int kSmallestTile = 48;
constexpr int kMostTilesAcross = 16;
constexpr float kWorthTiling = 0.7f;

float ReadLength(const Sprite::Entry& entry, std::string_view key) {
  const size_t at = entry.svg.find(fmt::format(" {}=\"", key));
  const int length = at == std::string::npos ? 0 : std::atoi(&entry.svg[at + key.size() + 3]);
  if (length <= 0) throw AssetError(fmt::format("art/{}.svg: \"{}\" is missing", entry.name, key));
  return static_cast<float>(length);
}

Sprite::Entry ReadEntry(std::string_view name) {
  Sprite::Entry entry{std::string(name), Assets::ReadFile(fmt::format("art/{}.svg", name))};
  entry.size = {ReadLength(entry, "width"), ReadLength(entry, "height")};

  const float side = std::max(entry.size.x, entry.size.y);
  float scale =
      std::min(kLargestSide / side, std::sqrt(kLargestArea / entry.size.x / entry.size.y));
  if (entry.svg.find(kSoftMark) != std::string::npos) scale = std::min(scale, 1.f);
  do {
    const bool costly = entry.size.x * entry.size.y * scale * scale > kCostlyArea;
    entry.levels.insert(entry.levels.begin(), {scale, costly ? scale * kCostlyStretch : scale});
    scale /= kRasterStep;
  } while (scale * side >= kSmallestSide);
  return entry;
}

// A rasterised picture. Reading beyond an edge repeats it, so stretched and tiled art has no seams.
class Bitmap {
 public:
  Bitmap(const Sprite::Entry& entry, float scale) {
    const int width = static_cast<int>(std::ceil(entry.size.x * scale));
    m_Extent = entry.size * (width / entry.size.x);
    SDL_RWops* source = SDL_RWFromConstMem(entry.svg.data(), static_cast<int>(entry.svg.size()));
    m_Surface.reset(IMG_LoadSizedSVG_RW(source, width, 0));
    SDL_RWclose(source);
    if (!m_Surface) throw AssetError(fmt::format("art/{}.svg: {}", entry.name, IMG_GetError()));
    // A last column or row that the picture only partly covers would be wrongly translucent.
    m_LastX = std::min(width, m_Surface->w) - 1;
    m_LastY = std::clamp(static_cast<int>(m_Extent.y + 0.01f), 1, m_Surface->h) - 1;
  }

  // The picture's exact size in texels.
  Vec2 Extent() const { return m_Extent; }
  Atlas::Region Whole() const { return {0, 0, m_Surface->w, m_Surface->h}; }

  PackedColor At(int x, int y) const {
    const uint8_t* p = static_cast<const uint8_t*>(m_Surface->pixels) +
                       std::clamp(y, 0, m_LastY) * m_Surface->pitch + std::clamp(x, 0, m_LastX) * 4;
    const auto weigh = [&](int value) { return static_cast<uint8_t>((value * p[3] + 127) / 255); };
    return {weigh(p[0]), weigh(p[1]), weigh(p[2]), p[3]};
  }

  // The part of a region on which anything shows, allowing for the blur of filtering.
  Atlas::Region Trim(const Atlas::Region& region) const {
    const int right = region.x + region.width, bottom = region.y + region.height;
    int minX = right, maxX = region.x, minY = bottom, maxY = region.y;
    for (int y = region.y - 1; y <= bottom; ++y) {
      for (int x = region.x - 1; x <= right; ++x) {
        if (At(x, y).a == 0) continue;
        minX = std::min(minX, x - 1), maxX = std::max(maxX, x + 2);
        minY = std::min(minY, y - 1), maxY = std::max(maxY, y + 2);
      }
    }
    minX = std::max(minX, region.x), minY = std::max(minY, region.y);
    return {minX, minY, std::min(maxX, right) - minX, std::min(maxY, bottom) - minY};
  }

 private:
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> m_Surface{nullptr, SDL_FreeSurface};
  Vec2 m_Extent;
  int m_LastX = 0, m_LastY = 0;
};

std::vector<Atlas::Region> Tile(const Bitmap& bitmap, const Atlas::Region& used) {
  const int columns = std::clamp(used.width / kSmallestTile, 1, kMostTilesAcross);
  const int rows = std::clamp(used.height / kSmallestTile, 1, kMostTilesAcross);
  std::vector<Atlas::Region> tiles;
  int area = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int x = used.width * column / columns, y = used.height * row / rows;
      const Atlas::Region tile{used.x + x, used.y + y, used.width * (column + 1) / columns - x,
                               used.height * (row + 1) / rows - y};
      const Atlas::Region shown = bitmap.Trim(tile);
      if (shown.width <= 0) continue;
      tiles.push_back(shown);
      area += shown.width * shown.height;
    }
  }
  if (area > kWorthTiling * used.width * used.height) return {used};
  return tiles;
}

Sprite::Raster Rasterise(const Sprite::Entry& entry, float scale) {
  Atlas& atlas = Atlas::Sprites();
  const Bitmap bitmap(entry, scale);
  const Atlas::Region used = bitmap.Trim(bitmap.Whole());
  if (used.width <= 0) return {{}, atlas.Add(1, 1, [](int, int) { return PackedColor(); })};

  // One texel of padding all round keeps the neighbours out of the filtering.
  const Atlas::PictureRef picture = atlas.Add(used.width + 2, used.height + 2, [&](int x, int y) {
    return bitmap.At(used.x + x - 1, used.y + y - 1);
  });
  const Vec2 toAtlas = picture->Corner() + Vec2(1 - used.x, 1 - used.y);
  const Vec2 extent = bitmap.Extent();
  const auto share = [&](Vec2 texel) { return Vec2(texel.x / extent.x, 1 - texel.y / extent.y); };

  Sprite::Raster raster{{}, picture};
  for (const Atlas::Region& tile : Tile(bitmap, used)) {
    const Vec2 lowerLeft(tile.x, std::min<float>(tile.y + tile.height, extent.y));
    const Vec2 upperRight(std::min<float>(tile.x + tile.width, extent.x), tile.y);
    raster.pieces.push_back(
        {{share(lowerLeft), share(upperRight)}, {lowerLeft + toAtlas, upperRight + toAtlas}});
  }
  return raster;
}

// Another size that is to be shown in this frame instead of making the missing one, or null.
const Sprite::Raster* FindStandIn(Sprite::Entry& entry, int missing) {
  // Slow rasters take turns, one to a frame.
  static int64_t lastSlowFrame = 0;
  const Atlas& atlas = Atlas::Sprites();
  Sprite::Entry::Level& level = entry.levels[missing];
  if (entry.size.x * entry.size.y * level.scale * level.scale < kSlowArea) return nullptr;

  const int64_t frame = atlas.Frame();
  if (std::exchange(level.missedUntil, frame) < frame - 1) level.missedSince = frame;
  if (frame - level.missedSince < kFramesToWait || lastSlowFrame == frame) {
    for (int distance = 1; distance <= kFurthestStandIn; ++distance) {
      for (const int other : {missing + distance, missing - distance}) {
        if (other < 0 || other >= std::ssize(entry.levels)) continue;
        const Sprite::Raster& raster = entry.levels[other].raster;
        if (atlas.Use(raster.picture)) return &raster;
      }
    }
  }
  lastSlowFrame = frame;
  return nullptr;
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
  static std::map<std::string, Entry, std::less<>> entries;
  auto found = entries.find(name);
  if (found == entries.end()) found = entries.emplace(name, ReadEntry(name)).first;
  Sprite sprite;
  sprite.m_Entry = &found->second;
  return sprite;
}

std::string_view Sprite::Name() const { return m_Entry ? m_Entry->name : std::string_view(); }

Vec2 Sprite::Size() const { return m_Entry ? m_Entry->size : Vec2(); }

const Sprite::Raster& Sprite::Prepare(float scale) const {
  const Atlas& atlas = Atlas::Sprites();
  const float wanted = scale * atlas.Detail();
  auto level = m_Entry->levels.begin();
  while (level->servesUpTo < wanted && level + 1 != m_Entry->levels.end()) ++level;
  if (atlas.Use(level->raster.picture)) return level->raster;
  const Raster* standIn = FindStandIn(*m_Entry, static_cast<int>(level - m_Entry->levels.begin()));
  return standIn ? *standIn : level->raster = Rasterise(*m_Entry, level->scale);
}

}  // namespace engine
