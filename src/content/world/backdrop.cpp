/*
 * Fills the space behind the arena with stars, a planet, an orbital ring, a row of city pictures
 * and lines on the ground, all under one node. The stars and the ground are painted by callbacks,
 * while the rest are sprites. The stars, city and ground lines take their width from
 * SeenHalfWidth, so a camera that sees wider needs that formula changed too.
 */
#include "content/world/arena_plan.h"
#include "content/world/parts.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/time/clock.h"

// Everything here stands at a depth, so the camera's perspective makes the parallax.
namespace ringfall {
namespace {

constexpr float kCityDepth = 26;
constexpr float kSkyDepth = 100;

// How far to either side the widest screen can see at a depth, from anywhere in the arena.
constexpr float SeenHalfWidth(float depth) { return Arena::kHalfWidth + (depth + 17) * 1.4f; }

void AddStars(Node& backdrop) {
  struct Star {
    Vec2 place;
    float size, brightness, phase;
  };
  constexpr int kCount = 130;
  constexpr float kReach = SeenHalfWidth(kSkyDepth);
  Rng sky(7);  // always the same sky
  std::vector<Star> stars(kCount);
  for (Star& star : stars) {
    // The fourth power keeps large stars rare: a draw of 0.5 gives a size of about 0.4, a draw of
    // 1 gives 1.1. The draws run in the order written, so reordering them changes the sky.
    star = {{sky.Range(-kReach, kReach), sky.Range(14, 85)},
            0.35f + 0.75f * std::pow(sky.Value(), 4.f),
            sky.Range(0.25f, 0.6f),
            sky.Range(0, 2 * kPi)};
  }
  const Sprite sprite = Sprite::Load("fx/star");
  Node& node = backdrop.AddChild("Stars", {0, 0, kSkyDepth});
  // The callback keeps its own copies, since it paints long after this function's locals are gone.
  AddShape<Sketch>(node, Order::kBackdrop, [stars, sprite](Painter& painter) {
    for (const Star& star : stars) {
      const float twinkle = 1 + 0.35f * std::sin(Clock::RealNow() * 1.3 + star.phase);
      const Vec2 half{star.size, star.size};
      painter.DrawSprite(sprite, {star.place - half, star.place + half},
                         Palette::kFaintText.WithAlpha(star.brightness * twinkle));
    }
  });
}

void AddScenery(Node& backdrop, std::string_view picture, Vec3 place, float scale) {
  Node& node = AddSprite(backdrop, "Scenery", picture, Order::kBackdrop);
  node.SetLocalPosition(place);
  node.SetLocalScale(scale);
}

void AddSkyline(Node& backdrop) {
  constexpr char kPicture[] = "arena/skyline";
  constexpr float kScale = 3.6f;
  const Vec2 tile = Sprite::Load(kPicture).Size() * (kScale / Sprite::kPixelsPerUnit);
  // Rounding to nearest is enough, as the middle tile adds half a tile to each side: if 2.4 tiles
  // are needed, 2 are placed and reach 2.5.
  const int toEachSide = static_cast<int>(std::round(SeenHalfWidth(kCityDepth) / tile.x));
  for (int i = -toEachSide; i <= toEachSide; ++i) {
    AddScenery(backdrop, kPicture, {i * tile.x, Arena::kFloorTop + tile.y / 2, kCityDepth}, kScale);
  }
}

// Lines on the ground between the arena and the city.
void DrawGround(Painter& painter) {
  constexpr float kSpacing = 6, kY = Arena::kFloorTop;
  // At the city's depth 75.2 units are seen to each side, which gives 12 lines at a spacing of 6.
  // The cross lines end at 72, flush with the outermost of them.
  constexpr int kToEachSide = static_cast<int>(SeenHalfWidth(kCityDepth) / kSpacing);
  constexpr float kReach = kToEachSide * kSpacing;
  constexpr Color kLine = Color::Rgb(0x17204C);
  for (int i = -kToEachSide; i <= kToEachSide; ++i) {
    const Painter::RibbonPoint ends[] = {{{i * kSpacing, kY, 0}, 0.04f, kLine},
                                         {{i * kSpacing, kY, kCityDepth}, 0.06f, kLine}};
    painter.DrawRibbon(ends);
  }
  for (const float z : {3.f, 8.f, 15.f}) {
    painter.DrawLine({-kReach, kY, z}, {kReach, kY, z}, 0.03f + 0.002f * z, kLine, false);
  }
}

}  // namespace

void AddBackdrop(Node& arena) {
  Node& backdrop = arena.AddChild("Backdrop");
  AddStars(backdrop);
  AddScenery(backdrop, "arena/planet", {-58, 36, 85}, 10);
  AddScenery(backdrop, "arena/orbital_ring", {34, 27, 70}, 9);
  AddSkyline(backdrop);
  AddShape<Sketch>(backdrop, Order::kBackdrop + 1, DrawGround);
}

}  // namespace ringfall
