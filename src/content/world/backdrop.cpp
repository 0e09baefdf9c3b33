#include "content/world/arena_plan.h"
#include "content/world/parts.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/time/clock.h"

// Everything here stands at a depth, so the camera's perspective makes the parallax.
namespace ringfall {
namespace {

constexpr float kNearCityDepth = 26;
constexpr float kFarCityDepth = 44;
constexpr float kSkyDepth = 100;

// How far to either side the widest screen can see at a depth, from anywhere in the arena.
constexpr float SeenHalfWidth(float depth) { return Arena::kHalfWidth + (depth + 17) * 1.4f; }

void AddStars(Node& backdrop) {
  struct Star {
    Vec2 place;
    float size, brightness, phase;
  };
  constexpr int kCount = 220;
  constexpr float kReach = SeenHalfWidth(kSkyDepth);
  Rng sky(7);  // always the same sky
  std::vector<Star> stars(kCount);
  for (Star& star : stars) {
    star = {{sky.Range(-kReach, kReach), sky.Range(10, 85)},
            0.35f + 0.75f * std::pow(sky.Value(), 4.f),
            sky.Range(0.25f, 0.6f),
            sky.Range(0, 2 * kPi)};
  }
  const Sprite sprite = Sprite::Load("fx/star");
  Node& node = backdrop.AddChild("Stars", {0, 0, kSkyDepth});
  AddShape<Sketch>(node, Order::kBackdrop, [stars, sprite](Painter& painter) {
    for (const Star& star : stars) {
      const float twinkle = 1 + 0.35f * std::sin(Clock::RealNow() * 1.3 + star.phase);
      const Vec2 half{star.size, star.size};
      painter.DrawSprite(sprite, {star.place - half, star.place + half},
                         Palette::kFaintText.WithAlpha(star.brightness * twinkle));
    }
  });
}

void AddScenery(Node& backdrop, std::string_view picture, Vec3 place, float scale, int order) {
  Node& node = AddSprite(backdrop, "Scenery", picture, Order::kBackdrop + order);
  node.SetLocalPosition(place);
  node.SetLocalScale(scale);
}

void AddSkyline(Node& backdrop, std::string_view picture, float depth, float scale, int order) {
  const Vec2 tile = Sprite::Load(picture).Size() * (scale / Sprite::kPixelsPerUnit);
  const int toEachSide = static_cast<int>(std::round(SeenHalfWidth(depth) / tile.x));
  for (int i = -toEachSide; i <= toEachSide; ++i) {
    AddScenery(backdrop, picture, {i * tile.x, Arena::kFloorTop + tile.y / 2, depth}, scale, order);
  }
}

// Lines on the ground between the arena and the city.
void DrawGround(Painter& painter) {
  constexpr float kSpacing = 3, kY = Arena::kFloorTop;
  constexpr int kToEachSide = static_cast<int>(SeenHalfWidth(kNearCityDepth) / kSpacing);
  constexpr float kReach = kToEachSide * kSpacing;
  constexpr Color kLine = Color::Rgb(0x17204C);
  for (int i = -kToEachSide; i <= kToEachSide; ++i) {
    const Painter::RibbonPoint ends[] = {{{i * kSpacing, kY, 0}, 0.04f, kLine},
                                         {{i * kSpacing, kY, kNearCityDepth}, 0.06f, kLine}};
    painter.DrawRibbon(ends);
  }
  for (const float z : {2.f, 5.f, 9.f, 15.f, kNearCityDepth}) {
    painter.DrawLine({-kReach, kY, z}, {kReach, kY, z}, 0.03f + 0.002f * z, kLine, false);
  }
}

}  // namespace

void AddBackdrop(Node& arena) {
  Node& backdrop = arena.AddChild("Backdrop");
  AddStars(backdrop);
  AddScenery(backdrop, "arena/planet", {-58, 36, 85}, 12, 1);
  AddScenery(backdrop, "arena/orbital_ring", {30, 22, 70}, 11, 2);
  AddSkyline(backdrop, "arena/skyline_far", kFarCityDepth, 8, 3);
  AddSkyline(backdrop, "arena/skyline_near", kNearCityDepth, 5, 4);
  AddShape<Sketch>(backdrop, Order::kBackdrop + 5, DrawGround);
}

}  // namespace ringfall
