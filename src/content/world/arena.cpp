#include "battle/progression/const.h"
#include "content/content.h"
#include "content/world/arena_plan.h"
#include "content/world/parts.h"
#include "engine/physics/collider.h"
#include "engine/render/painter.h"

// The solids are far thicker than what is drawn of them: filling the screen's edges would cost a
// software renderer more than the whole battle, while the clear colour is free.
namespace ringfall {
namespace {

using namespace Arena;

constexpr float kFloorBottom = -14;
constexpr float kWallThickness = 20;
constexpr float kPlatformThickness = 0.24f;
// As far to either side as the widest screen sees from a wall.
constexpr float kDrawnHalfWidth = 42;
constexpr float kTowerWidth = 2;

constexpr Color kNeon = Color::Rgb(0x4F6BF0);
constexpr Color kNeonCore = Color::Rgb(0xA9BEFF);
constexpr Color kSlab = Color::Rgb(0x0E1431);
constexpr Color kTrim = Color::Rgb(0x1A2455);
constexpr Color kSeam = Color::Rgb(0x202C68);
constexpr Color kLamp = Color::Rgb(0x3A51BE);

void AddSolid(Node& arena, const char* layer, ColliderKind kind, const Bounds& box) {
  Node& node = arena.AddChild(layer, Vec3(box.Center()));
  node.SetLayer(layer);
  node.Add<BoxCollider>(kind, box.Size());
}

void Fill(Painter& painter, const Bounds& box, Color color) { painter.DrawBox(box, 0, 0, color); }

// A lit tube along an edge that things stand on or run into.
void DrawNeon(Painter& painter, Vec3 from, Vec3 to) {
  painter.DrawLine(from, to, 0.24f, kNeon.WithAlpha(0.16f));
  painter.DrawLine(from, to, 0.1f, kNeon);
  painter.DrawLine(from, to, 0.035f, kNeonCore);
}

void DrawFloor(Painter& painter) {
  constexpr float kBay = 3, kTrimDepth = 0.55f;
  constexpr float kBottom = kFloorTop - kSlabDepth, kTrimBottom = kFloorTop - kTrimDepth;
  Fill(painter, {{-kDrawnHalfWidth, kBottom}, {kDrawnHalfWidth, kTrimBottom}}, kSlab);
  Fill(painter, {{-kDrawnHalfWidth, kTrimBottom}, {kDrawnHalfWidth, kFloorTop}}, kTrim);
  for (const float y : {kTrimBottom, kBottom}) {
    painter.DrawLine({-kDrawnHalfWidth, y}, {kDrawnHalfWidth, y}, 0.05f, kSeam);
  }
  for (float x = -kDrawnHalfWidth; x < kDrawnHalfWidth; x += kBay) {
    const float middle = x + kBay / 2, lampY = kFloorTop - 0.33f;
    painter.DrawLine({middle - 0.35f, lampY}, {middle + 0.35f, lampY}, 0.07f, kLamp);
    // A truss across the slab, and every other bay a pier below it.
    const Vec2 truss[] = {{x, kBottom}, {middle, kTrimBottom}, {x + kBay, kBottom}};
    painter.DrawPolyline(truss, 0.07f, false, kTrim);
    if (std::fmod(x, 2 * kBay) == 0) Fill(painter, {{x - 0.3f, -16}, {x + 0.3f, kBottom}}, kSlab);
  }
  DrawNeon(painter, {-kHalfWidth, kFloorTop - 0.05f}, {kHalfWidth, kFloorTop - 0.05f});
}

// The right one; the left one is its mirror image.
void DrawTower(Painter& painter) {
  constexpr float kStorey = 2.3f, kOuter = kHalfWidth + kTowerWidth, kTrimEdge = kHalfWidth + 0.55f;
  constexpr float kDrawnTop = 32;
  Fill(painter, {{kTrimEdge, kFloorTop}, {kOuter, kDrawnTop}}, kSlab);
  Fill(painter, {{kHalfWidth, kFloorTop}, {kTrimEdge, kDrawnTop}}, kTrim);
  for (const float x : {kTrimEdge, kOuter}) {
    painter.DrawLine({x, kFloorTop}, {x, kDrawnTop}, 0.05f, kSeam);
  }
  for (float y = kFloorTop; y < kDrawnTop; y += kStorey) {
    const float middle = y + kStorey / 2, lampX = kHalfWidth + 0.33f;
    painter.DrawLine({lampX, middle - 0.35f}, {lampX, middle + 0.35f}, 0.07f, kLamp);
    const Vec2 truss[] = {{kOuter, y}, {kTrimEdge, middle}, {kOuter, y + kStorey}};
    painter.DrawPolyline(truss, 0.07f, false, kTrim);
  }
  DrawNeon(painter, {kHalfWidth + 0.05f, kFloorTop - 0.05f}, {kHalfWidth + 0.05f, kDrawnTop});
}

void DrawPlatform(Painter& painter, const Platform& platform) {
  constexpr float kBevel = 0.25f, kDepth = 0.3f;
  const auto [left, right, top] = platform;
  const Vec2 deck[] = {
      {left, top}, {left + kBevel, top - kDepth}, {right - kBevel, top - kDepth}, {right, top}};
  painter.DrawPolygon(deck, kTrim);
  for (const float x : {left + 0.8f, right - 0.8f}) {
    painter.DrawLine({x - 0.25f, top - kDepth}, {x + 0.25f, top - kDepth}, 0.07f, kLamp);
  }
  DrawNeon(painter, {left + 0.05f, top - 0.05f}, {right - 0.05f, top - 0.05f});
}

}  // namespace

void AddArena(Node& root) {
  Node& arena = root.AddChild("Arena");
  AddBackdrop(arena);

  constexpr float kOutside = kHalfWidth + kWallThickness;
  AddSolid(arena, Const::ColLayer::Floor, ColliderKind::Solid,
           {{-kOutside, kFloorBottom}, {kOutside, kFloorTop}});
  AddSolid(arena, Const::ColLayer::Wall, ColliderKind::Solid,
           {{-kOutside, kFloorBottom}, {-kHalfWidth, kWallTop}});
  AddSolid(arena, Const::ColLayer::Wall, ColliderKind::Solid,
           {{kHalfWidth, kFloorBottom}, {kOutside, kWallTop}});
  for (const auto& [left, right, top] : kPlatforms) {
    AddSolid(arena, Const::ColLayer::OneWayPlat, ColliderKind::OneWay,
             {{left, top - kPlatformThickness}, {right, top}});
  }

  AddShape<Sketch>(arena, Order::kArena, [](Painter& painter) {
    for (const Platform& platform : kPlatforms) DrawPlatform(painter, platform);
    DrawFloor(painter);
  });
  for (const float side : {-1.f, 1.f}) {
    Node& tower = arena.AddChild("Tower");
    tower.SetLocalScale({side, 1, 1});
    AddShape<Sketch>(tower, Order::kArena, DrawTower);
  }
}

}  // namespace ringfall
