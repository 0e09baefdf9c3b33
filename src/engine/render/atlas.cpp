#include "engine/render/atlas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float kSpriteTexelsPerPixel = 1.5f, kGlyphTexelsPerPixel = 0.7f;
// The height is never a power of two, for which a software renderer would compile its shaders anew.
constexpr int kHeightStep = 48;
// Every device takes a texture of the first height, and one as long as its screen is wide.
constexpr int kSafeHeight = 2016, kLargestHeight = 4080;
constexpr float kGrowth = 1.4f;

// Room is sought on a grid, which is coarser in a tall atlas to keep the search short.
constexpr int kFineCell = 8, kCoarseCell = 16;
constexpr int kTallestFineGrid = 1024;

// What it costs to cover one cell of a picture that must stay, and of one that is still shown.
constexpr int64_t kMustStay = int64_t{1} << 42, kStillShown = 1 << 16;
// After this many frames out of sight, one picture is as little missed as another.
constexpr int64_t kForgottenAfter = 1 << 13;

int CeilDivide(int value, int step) { return (value + step - 1) / step; }

int WholeSteps(float height) {
  return CeilDivide(std::max(static_cast<int>(height), 1), kHeightStep) * kHeightStep;
}

}  // namespace

Atlas& Atlas::Sprites() {
  static Atlas atlas(kSpriteTexelsPerPixel);
  return atlas;
}

Atlas& Atlas::Glyphs() {
  static Atlas atlas(kGlyphTexelsPerPixel);
  return atlas;
}

int Atlas::MostHeight() const {
  return std::clamp(static_cast<int>(m_Screen.x) / kHeightStep * kHeightStep, kSafeHeight,
                    kLargestHeight);
}

void Atlas::BeginFrame() {
  ++m_Frame;
  if (m_Screen == ScreenSize()) return;
  m_Screen = ScreenSize();
  const int height =
      std::min(WholeSteps(m_Screen.x * m_Screen.y * m_TexelsPerPixel / kWidth), MostHeight());
  if (height == m_Height && m_Detail == 1) return;
  m_Height = height;
  m_Detail = 1;
  StartOver();
}

void Atlas::StartOver() {
  DropWithin({0, 0, kWidth, kLargestHeight});
  // Plain shapes sample this corner, and so need not interrupt a batch of pictures.
  Add(2, 2, [](int, int) { return PackedColor{255, 255, 255, 255}; });
}

void Atlas::MakeRoom() {
  if (std::exchange(m_LastCrowdedFrame, m_Frame) == m_Frame) {
    if (m_Height == MostHeight()) m_Detail /= kRasterStep;
    m_Height = std::min(WholeSteps(m_Height * kGrowth), MostHeight());
  }
  StartOver();
}

void Atlas::DropWithin(const Region& region) {
  m_Version += std::erase_if(m_Pictures, [&](const PictureRef& picture) {
    const Region& own = picture->region;
    picture->dropped = own.x < region.x + region.width && region.x < own.x + own.width &&
                       own.y < region.y + region.height && region.y < own.y + own.height;
    if (picture->dropped) picture->texels = std::vector<PackedColor>();
    return picture->dropped;
  });
}

int64_t Atlas::CostOfDropping(const Picture& picture) const {
  // Were this frame's new pictures to push each other out, the frame would never be finished.
  if (picture.added == m_Frame || &picture == m_Pictures.front().get()) return kMustStay;
  const int64_t unseen = m_Frame - picture.used;
  // A large picture takes long to make again, and is lost even if only its corner is covered.
  const int64_t side = std::max(picture.region.width, picture.region.height);
  return side * (unseen <= 1 ? kStillShown : 1 + kForgottenAfter / unseen);
}

std::optional<Atlas::Region> Atlas::FindRoom(int width, int height) const {
  const int cell = m_Height > kTallestFineGrid ? kCoarseCell : kFineCell;
  const int columns = kWidth / cell, rows = m_Height / cell;
  const int across = CeilDivide(width, cell), down = CeilDivide(height, cell);

  // Each entry first holds its own cell's cost, and then that of all cells before and above it.
  std::vector<int64_t> costs((columns + 1) * (rows + 1));
  const auto sum = [&](int x, int y) -> int64_t& { return costs[y * (columns + 1) + x]; };
  for (const PictureRef& picture : m_Pictures) {
    const Region& own = picture->region;
    const int64_t cost = CostOfDropping(*picture);
    for (int y = own.y / cell; y < CeilDivide(own.y + own.height, cell); ++y) {
      std::fill_n(&sum(own.x / cell + 1, y + 1), CeilDivide(own.width, cell), cost);
    }
  }

  std::optional<Region> best;
  int64_t least = kMustStay;
  for (int y = 1; y <= rows && least > 0; ++y) {
    int64_t inRow = 0;
    for (int x = 1; x <= columns; ++x) {
      inRow += sum(x, y);
      sum(x, y) = inRow + sum(x, y - 1);
      const int left = x - across, top = y - down;
      if (left < 0 || top < 0) continue;
      const int64_t cost = sum(x, y) - sum(left, y) - sum(x, top) + sum(left, top);
      if (cost >= least) continue;
      least = cost;
      best = {left * cell, top * cell, width, height};
    }
  }
  return best;
}

Atlas::PictureRef Atlas::Add(int width, int height,
                             const std::function<PackedColor(int, int)>& texel) {
  if (std::max(width, height) > kLargestSide) throw std::length_error("a picture is too large");
  std::optional<Region> region;
  while (!(region = FindRoom(width, height))) MakeRoom();
  DropWithin(*region);

  const auto picture = std::make_shared<Picture>(Picture{*region, {}, m_Frame, m_Frame});
  picture->texels.reserve(width * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture->texels.push_back(texel(x, y));
  }
  return m_Pictures.emplace_back(picture);
}

}  // namespace engine
