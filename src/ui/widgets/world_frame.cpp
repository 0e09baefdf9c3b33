/*
 * Projects a box of the world through the play camera onto the parent rect, joins it with other
 * interface rects, and sizes and centres its own rect over the result.
 */
#include "ui/widgets/world_frame.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace ringfall {
namespace {

Bounds Join(const Bounds& a, const Bounds& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace

void WorldFrame::Place() {
  UiRect& rect = GetNode().Get<UiRect>();
  const Node& parent = *GetNode().Parent();
  const UiRect& space = parent.Get<UiRect>();
  const Camera& world = Camera::Main();
  const Camera& canvas = Canvas::Current().GetCamera();
  const Vec3 origin = around ? around->DrawnPosition() : Vec3{};

  // The box's corners as the world camera shows them, brought onto the parent's plane.
  Vec2 corners[2];
  for (int i = 0; i < 2; ++i) {
    const Vec2 corner = i == 0 ? box.min : box.max;
    const Vec2 onScreen = world.WorldToScreen(origin + Vec3(corner));
    // A corner that cannot be brought onto the plane leaves the rect where it was.
    if (!space.ScreenToLocal(onScreen, canvas, corners[i])) return;
  }
  // Join sorts the corners on each axis, so their order on the screen does not matter.
  Bounds covered = Join({corners[0], corners[0]}, {corners[1], corners[1]});
  for (const Handle<UiRect>& other : alsoCovers) {
    if (other) covered = Join(covered, other->BoundsIn(parent));
  }

  const Bounds screen = space.LocalBounds();
  const Vec2 margin = screen.Size() * inset;
  const auto within = [&](Vec2 p) {
    return Vec2{Clamp(p.x, screen.min.x + margin.x, screen.max.x - margin.x),
                Clamp(p.y, screen.min.y + margin.y, screen.max.y - margin.y)};
  };
  // Each corner is clamped by itself: on a width from -500 to 500, an inset of 0.05 keeps x
  // between -450 and 450.
  covered = {within(covered.min), within(covered.max)};
  rect.SetAnchor({0.5f, 0.5f})
      .SetSizeDelta(covered.Size())
      .SetAnchoredPosition(covered.Center() - screen.Center());
}

}  // namespace ringfall
