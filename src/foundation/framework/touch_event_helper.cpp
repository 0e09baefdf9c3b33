/*
 * Turns each press into a point in the rectangle's space, using the main camera, then logs it and
 * keeps it in pos for DrawMarker.
 */
#include "foundation/framework/touch_event_helper.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace ringfall {
namespace {

constexpr float kMarkerRadius = 0.2f;

}  // namespace

void TouchEventHelper::OnPointerDown(const Pointer& pointer) {
  Vec2 local;
  rt->ScreenToLocal(pointer.position, Camera::Main(), local);
  pos = Vec3(local);
  Log::Info(fmt::format("({:.2f}, {:.2f})", local.x, local.y));
}

void TouchEventHelper::DrawMarker(Painter& painter) const {
  // From 0 to 2 * kPi is a full turn, so the arc closes into a circle.
  painter.DrawArc(pos.XY(), kMarkerRadius, 0, 0, 2 * kPi, kWhite);
}

}  // namespace ringfall
