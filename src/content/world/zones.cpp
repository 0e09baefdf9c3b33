/*
 * Builds the two objective zones and the hazard laser as templates. The zones start with shapes of
 * zero size and hand them to their controllers. The sketches read sizes and positions afresh at
 * each draw, so they follow whatever the controllers set. The hazard laser runs on one opening
 * clip, which times the warning and the streak, and at the drop switches the collider on and calls
 * the controller.
 */
#include "battle/projectiles/scene_laser_ctrl.h"
#include "battle/zones/hold_area_ctrl.h"
#include "battle/zones/transfer_area_ctrl.h"
#include "content/content.h"
#include "content/world/arena_plan.h"
#include "content/world/parts.h"
#include "engine/animation/clip.h"
#include "engine/physics/collider.h"
#include "engine/render/painter.h"
#include "engine/scene/template.h"

namespace ringfall {
namespace {

constexpr Color kZoneFill = Palette::kGreen.WithAlpha(0.1f);
constexpr Color kZoneOutline = Palette::kGreen.WithAlpha(0.3f);
constexpr float kOutlineWidth = 0.11f;

// The objective's sign in the middle of a zone, which pops up with it.
void AddZoneSign(Node& zone, std::string_view icon) {
  AddSprite(zone, "Sign", icon, Order::kZone + 2, {}, Palette::kGreen.WithAlpha(0.55f))
      .SetLocalScale(1.6f);
  // This scales the whole node that is passed in, not just the sign. The transfer area passes its
  // holder, so its line and end mark, which hang on the root, keep their size.
  AddOpeningClip(zone, 0.4f).Scale(zone, {{0, 0.2f}, {0.4f, 1, Ease::OutBack}});
}

// Four bright corners, so that the zone stands out while its outline is still dim.
void DrawCorners(Painter& painter, Vec2 half) {
  constexpr float kArm = 0.6f;
  for (const Vec2 side : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
    // The two arms run from the corner back along the edges. With a half size of {3, 2} and side
    // {1, -1}, the corner is {3, -2} and the arms end at {2.4, -2} and {3, -1.4}.
    const Vec2 corner = half * side;
    const Vec2 points[] = {corner - Vec2{kArm * side.x, 0}, corner,
                           corner - Vec2{0, kArm * side.y}};
    painter.DrawPolyline(points, kOutlineWidth, false, Palette::kGreen);
  }
}

void BuildHoldArea(Node& node) {
  auto& zone = node.Add<HoldAreaCtrl>();
  zone.Area = AddShape<Rectangle>(node, Order::kZone, Vec2{}, kZoneFill);
  zone.AreaOutline =
      AddShape<Rectangle>(node, Order::kZone + 1, Vec2{}, kZoneOutline, 0.f, kOutlineWidth);
  zone.AreaOutline->dashes = CountedDashes(28, 0.4f);
  AddShape<Sketch>(node, Order::kZone + 2,
                   [&zone](Painter& painter) { DrawCorners(painter, zone.Area->size / 2); });
  AddZoneSign(node, "icons/goal_hold");
}

void BuildTransferArea(Node& node) {
  auto& zone = node.Add<TransferAreaCtrl>();
  // The disc, its outline and the sign share this child, so that they can be handled apart from
  // the line and the end mark.
  Node& holder = node.AddChild("AreaHolder");
  zone.m_AreaHolder = holder;
  zone.m_CArea = AddShape<Disc>(holder, Order::kZone, 0.f, kZoneFill);
  zone.m_CAreaOutline = AddShape<Disc>(holder, Order::kZone + 1, 0.f, kZoneOutline, kOutlineWidth);
  zone.m_CAreaOutline->dashes = CountedDashes(20, 0.4f);
  AddShape<Sketch>(holder, Order::kZone + 2, [&zone](Painter& painter) {
    // A thin full circle, one outline width (0.11) outside the disc's current radius.
    painter.DrawArc({}, zone.m_CArea->radius + kOutlineWidth, 0.04f, 0, 2 * kPi, Palette::kGreen);
  });
  AddZoneSign(holder, "icons/goal_push");

  zone.m_TransferLine = AddShape<Line>(node.AddChild("TransferLine"), Order::kZone + 1, Vec3{},
                                       Vec3{}, 0.09f, Palette::kGreen.WithAlpha(0.7f));
  zone.m_TransferLine->dashes = {.enabled = true, .size = 0.5f, .gap = 0.55f};

  // The end point, marked all the time.
  AddShape<Sketch>(node, Order::kWarning, [&zone, &node](Painter& painter) {
    // The sketch draws relative to the node, so the end point is turned into an offset from it.
    const Vec2 end = (zone.EndPos() - node.Position()).XY();
    painter.DrawArc(end, 0.5f, 0.07f, 0, 2 * kPi, Palette::kGreen, CountedDashes(4, 0.25f));
    painter.DrawArc(end, 0.2f, 0, 0, 2 * kPi, Palette::kGreen);
  });
}

// --- The hazard laser ---

constexpr Vec2 kLanceSize{0.8f, 2.4f};
// It holds still for this long between aiming and falling: the time to step aside.
constexpr float kLockedSeconds = 0.55f;

// Marks the strip that the lance will fall through, from the lance down to the floor.
void DrawDangerStrip(Painter& painter, float depth) {
  // The origin is the lance's centre and `depth` its height above the floor, which puts the floor
  // at -depth. At a depth of 5 the strip runs from -5 to 0 and is 0.8 wide.
  const float half = kLanceSize.x / 2;
  painter.DrawBox({{-half, -depth}, {half, 0}}, 0, 0, Palette::kRed.WithAlpha(0.2f));
  for (const float x : {-half, half}) painter.DrawLine({x, -depth}, {x, 0}, 0.04f, Palette::kRed);
}

// The floor is not filled, so the lance brings its own patch of ground to sink behind.
void DrawGroundPatch(Painter& painter, float depth) {
  // The patch fills from the floor line at -depth down to -2.4. At a depth of 1 it covers -2.4 to
  // -1; at -1, with the centre below the floor, -2.4 to 1. Above 2.4 the lance is clear of the
  // floor and the box would turn upside down, so nothing is drawn.
  const Vec2 reach = kLanceSize * Vec2{2, 1};
  if (depth > reach.y) return;
  painter.DrawBox({-reach, {reach.x, std::min(-depth, reach.y)}}, 0, 0, Palette::kNavy);
}

Node& AddLance(Node& node) {
  const float w = kLanceSize.x / 2, h = kLanceSize.y / 2;
  Node& lance = node.AddChild("Lance");
  Node& glow = AddGlow(lance, 2 * kLanceSize.y, Palette::kRed, Order::kHazard);
  glow.SetLocalScale(glow.LocalScale() * Vec3{0.55f, 1, 1});
  // With w at 0.4 and h at 1.2, the lower point hangs to -1.6, which is 0.4 below the collider's
  // edge, while the top ends level with it at 1.2.
  const std::vector<Vec2> blade{{0, -h - w}, {w, -h + w}, {w, h - w},
                                {0, h},      {-w, h - w}, {-w, -h + w}};
  AddShape<Polygon>(lance, Order::kHazard + 1, blade, Palette::kRed);
  AddShape<Polyline>(lance, Order::kHazard + 2, blade, 0.06f, Palette::kMagenta);
  AddShape<Line>(lance, Order::kHazard + 2, Vec3{0, -h + w / 2}, Vec3{0, h - w}, 0.6f * w);
  return lance;
}

void BuildSceneLaser(Node& node) {
  constexpr float kLock = SceneLaserCtrl::kAimSeconds, kDrop = kLock + kLockedSeconds;
  // No fall takes as long as a second.
  constexpr float kBuried = kDrop + 1 + kLanceSize.y / SceneLaserCtrl::kSinkSpeed;
  node.SetLayer(kHazardLayer);
  auto& box = node.Add<BoxCollider>(ColliderKind::Trigger, kLanceSize);
  // Off until the clip's call at kDrop, so the lance cannot touch anything while it aims and
  // holds.
  box.SetEnabled(false);
  auto& laser = node.Add<SceneLaserCtrl>();

  Node& warning = node.AddChild("Warning");
  AddShape<Sketch>(warning, Order::kHazard, [&node](Painter& painter) {
    DrawDangerStrip(painter, node.DrawnPosition().y - Arena::kFloorTop);
  });
  // The lance starts above the view; this hangs over the player's head.
  AddSprite(warning, "Sign", "fx/warning", Order::kEffect, {0, -7.2f}, Palette::kRed);
  Node& lance = AddLance(node);
  // A tail that points up from the lance's centre, against the fall. The clip shows it only for
  // 0.7 s from the drop.
  Node& streak = AddFade(node, {}, 0.6f, 7, Palette::kRed, Order::kHazard);

  AddShape<Sketch>(lance, Order::kHazard + 3, [&node](Painter& painter) {
    DrawGroundPatch(painter, node.DrawnPosition().y - Arena::kFloorTop);
  });

  // The warning stays at 0.7 while the laser aims and jumps to full over the 0.05 s before the
  // lock. It then blinks through the locked time, bright at 0, 0.28 and 0.55 s after the lock, and
  // is gone 0.1 s after the drop.
  AddOpeningClip(node, kBuried)
      .Fade(
          warning,
          {{0, 0}, {0.2f, 0.7f}, {kLock - 0.05f, 0.7f}, {kLock, 1}, {kDrop, 1}, {kDrop + 0.1f, 0}})
      .Flash(warning, {{kLock - 0.05f, 0},
                       {kLock, 1},
                       {kLock + 0.14f, 0},
                       {kLock + 0.28f, 1},
                       {kLock + 0.42f, 0},
                       {kDrop, 1}})
      .Fade(streak, {{kDrop, 0}, {kDrop + 0.05f, 0.9f}, {kDrop + 0.7f, 0}})
      .Show(lance, {{0, true}, {kBuried, false}})
      .Call(kDrop, [&box, &laser] {
        // The box goes live before the controller is told, so the attack starts with a collider
        // that works.
        box.SetEnabled(true);
        laser.OnAnimLaserAtk();
      });
}

}  // namespace

void RegisterZoneTemplates() {
  Template::Register("Prefab/Scene/HoldArea", BuildHoldArea);
  Template::Register("Prefab/Scene/TransforArea", BuildTransferArea);
  Template::Register("Prefab/Scene/SceneLaser", BuildSceneLaser);
}

}  // namespace ringfall
