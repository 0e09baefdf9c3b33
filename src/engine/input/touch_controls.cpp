/*
 * Turns a finger's travel and presses into the named axes and buttons of NamedInputs. A move is
 * scaled to canvas units, cut to the radius and handed to Push, which places the thumb and writes
 * both axes; lifting pushes zero, which brings them back to 0.
 */
#include "engine/input/touch_controls.h"

#include "engine/input/named_inputs.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// An axis counts once the push along it is this share of the push along the other: about 31°.
constexpr float kSideShare = 0.6f;

}  // namespace

FloatingStick::FloatingStick(std::string xAxis, std::string yAxis)
    : m_XAxis(std::move(xAxis)), m_YAxis(std::move(yAxis)) {}

Vec2 FloatingStick::KeyPressPoint() const {
  const Vec3 rest = GetNode().WorldTransform().Point(Vec3(keyPoint));
  return Canvas::Current().GetCamera().WorldToScreen(rest);
}

void FloatingStick::OnPointerMove(const Pointer& pointer) {
  Vec2 offset = (pointer.position - pointer.pressPosition) / Canvas::PixelsPerUnit();
  if (offset.Length() > radius) offset = offset.Normalized() * radius;
  Push(offset);
  onMove(offset.Normalized(), offset);
}

void FloatingStick::OnPointerUp(const Pointer&) {
  Push({});
  onRelease();
}

void FloatingStick::Push(Vec2 offset) {
  if (thumb) thumb->SetLocalPosition(Vec3(offset));
  // With a radius of 110 and a dead zone of 18, an offset of (80, 40) gives x = 80 / 110 = 0.73
  // but y = 0, as 40 is not above 80 * 0.6 = 48.
  const auto axis = [&](float along, float across) {
    const bool counts =
        offset.Length() > deadZone && std::abs(along) > std::abs(across) * kSideShare;
    return counts ? Clamp(along / radius, -1, 1) : 0;
  };
  auto& axes = NamedInputs::Current().axes;
  axes[m_XAxis] = axis(offset.x, offset.y);
  axes[m_YAxis] = axis(offset.y, offset.x);
}

TouchButton::TouchButton(std::string name) : m_Name(std::move(name)) {}

void TouchButton::OnPointerDown(const Pointer&) { NamedInputs::Current().pressed.insert(m_Name); }

}  // namespace engine
