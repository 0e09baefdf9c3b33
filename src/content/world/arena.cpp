#include "battle/progression/const.h"
#include "content/content.h"
#include "content/world/arena_plan.h"
#include "content/world/parts.h"
#include "engine/physics/collider.h"
#include "engine/render/painter.h"

// The solids are drawn as open girders: filling them would cost a software renderer more than the
// whole battle, while the clear colour is free.
namespace ringfall {
namespace {

using namespace Arena;

constexpr float kFloorBottom = -14;
constexpr float kWallThickness = 20;
constexpr float kPlatformThickness = 0.24f;
// As far to either side as the widest screen sees from a wall.
constexpr float kDrawnHalfWidth = 42;
constexpr float kTowerWidth = 2;
constexpr float kGirderDepth = 2.4f;
constexpr float kTrimWidth = 0.45f;

constexpr Color kNeon = Color::Rgb(0x7890FF);
constexpr Color kTrim = Color::Rgb(0x1A2455);
constexpr Color kLamp = Color::Rgb(0x3A51BE);

void AddSolid(Node& arena, const char* layer, ColliderKind kind, const Bounds& box) {
  Node& node = arena.AddChild(layer, Vec3(box.Center()));
  node.SetLayer(layer);
  node.Add<BoxCollider>(kind, box.Size());
}

// Square ends take fewer triangles than round ones.
void DrawBar(Painter& painter, Vec3 from, Vec3 to, float width, Color color) {
  painter.DrawLine(from, to, width, color, false);
}

// A face from `from` to `to`, with its trim and a truss of this depth on the side of `behind`.
void DrawGirder(Painter& painter, Vec3 from, Vec3 to, Vec3 behind, float depth) {
  constexpr float kBay = 3, kLampLength = 0.7f, kStrutWidth = 0.07f;
  const Vec3 along = (to - from).Normalized();
  const Vec3 trim = behind * kTrimWidth, chord = behind * depth;
  DrawBar(painter, from + trim / 2, to + trim / 2, kTrimWidth, kTrim);
  DrawBar(painter, from + chord, to + chord, 2 * kStrutWidth, kTrim);
  for (float start = 0; start < Distance(from, to); start += kBay) {
    const Vec3 middle = from + along * (start + kBay / 2), lamp = middle + trim * 0.6f;
    for (const Vec3 side : {along / 2, -along / 2}) {
      DrawBar(painter, middle + trim, middle + side * kBay + chord, kStrutWidth, kTrim);
    }
    DrawBar(painter, lamp - along * (kLampLength / 2), lamp + along * (kLampLength / 2),
            kStrutWidth, kLamp);
  }
}

// A lit tube along an edge that things stand on or run into.
void DrawNeon(Painter& painter, Vec3 from, Vec3 to, Vec3 behind) {
  constexpr float kWidth = 0.08f;
  DrawBar(painter, from + behind * (kWidth / 2), to + behind * (kWidth / 2), kWidth, kNeon);
}

void DrawPlatform(Painter& painter, const Platform& platform) {
  constexpr float kBevel = 0.25f, kDepth = 0.28f;
  const auto [left, right, top] = platform;
  const Vec2 deck[] = {
      {left, top}, {left + kBevel, top - kDepth}, {right - kBevel, top - kDepth}, {right, top}};
  painter.DrawPolygon(deck, kTrim);
  for (const float x : {left + 0.8f, right - 0.8f}) {
    DrawBar(painter, {x - 0.25f, top - kDepth}, {x + 0.25f, top - kDepth}, 0.07f, kLamp);
  }
  DrawNeon(painter, {left, top}, {right, top}, kDown);
}

void DrawArena(Painter& painter) {
  constexpr float kDrawnTop = 34;
  for (const Platform& platform : kPlatforms) DrawPlatform(painter, platform);
  DrawGirder(painter, {-kDrawnHalfWidth, kFloorTop}, {kDrawnHalfWidth, kFloorTop}, kDown,
             kGirderDepth);
  DrawNeon(painter, {-kHalfWidth, kFloorTop}, {kHalfWidth, kFloorTop}, kDown);
  for (const Vec3 outward : {kRight, -kRight}) {
    const Vec3 foot{outward.x * kHalfWidth, kFloorTop}, top{foot.x, kDrawnTop};
    DrawGirder(painter, foot, top, outward, kTowerWidth);
    DrawNeon(painter, foot, top, outward);
  }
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

  AddShape<Sketch>(arena, Order::kArena, DrawArena);
}

}  // namespace ringfall
