/*
 * Scrolls content sideways by finger, by glide or by tween, all of which end in SetOffset, where
 * the limits are kept. Drags add up in m_DraggedThisFrame until OnLateFrame turns them into the
 * smoothed m_Speed, which drives the glide once dragging ends. A new touch or a move by program
 * calls Halt first, so that two motions never compete.
 */
#include <algorithm>

#include "engine/canvas/controls.h"
#include "engine/canvas/finger_router.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// Seconds over which a finger's speed is averaged, and in which a glide loses most of it.
constexpr float kSpeedMemory = 0.05f;
constexpr float kGlideTime = 0.25f;
// In canvas units a second.
constexpr float kFastestGlide = 4000;
constexpr float kSlowestGlide = 10;

}  // namespace

float ScrollView::Range() const {
  return content ? std::max(0.f, content->Size().x - ClipBounds().Size().x) : 0;
}

float ScrollView::Offset() const { return content ? -content->AnchoredPosition().x : 0; }

void ScrollView::SetOffset(float offset) {
  if (!content) return;
  // Content moves left as the offset grows, hence the minus: with a range of 2000, an offset of
  // 2500 puts x at -2000.
  content->SetAnchoredPosition({-Clamp(offset, 0, Range()), content->AnchoredPosition().y});
}

float ScrollView::Position() const { return Range() > 0 ? Clamp01(Offset() / Range()) : 0; }

void ScrollView::SetPosition(float position) {
  Halt();
  SetOffset(position * Range());
}

Tween ScrollView::ScrollTo(float position, float seconds) {
  Halt();
  // The setter calls SetOffset, since SetPosition would halt this very tween. It reads Range at
  // each step, so a change of width on the way is followed.
  m_Scroll = TweenValue(
      *this, [this] { return Position(); }, [this](float now) { SetOffset(now * Range()); },
      Clamp01(position), seconds);
  return m_Scroll;
}

void ScrollView::Halt() {
  m_Scroll.Kill();
  m_Speed = m_DraggedThisFrame = 0;
}

Bounds ScrollView::ClipBounds() const { return GetNode().Get<UiRect>().LocalBounds(); }

bool ScrollView::IsRaycastLocationValid(Vec2 point, const Camera& camera) const {
  return GetNode().Get<UiRect>().ContainsScreenPoint(point, camera);
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
  Halt();
  m_Dragging = true;
  m_FingerPosition = pointer.position;
}

void ScrollView::OnPointerMove(const Pointer& pointer) {
  const float dragged = (m_FingerPosition.x - pointer.position.x) / Canvas::PixelsPerUnit();
  m_FingerPosition = pointer.position;
  m_DraggedThisFrame += dragged;
  SetOffset(Offset() + dragged);
}

void ScrollView::OnDisable() {
  FingerRouter::Current().Release(GetNode());
  m_Speed = m_DraggedThisFrame = 0;
}

void ScrollView::OnLateFrame() {
  const float seconds = Clock::RealDelta();
  // Drags of a frame without duration stay summed for the next one, and the division below never
  // meets zero.
  if (seconds <= 0) return;
  float glide = 0;
  // A finger that rests also comes here with a drag of 0, so the speed fades and a late release
  // starts no glide.
  if (m_Dragging || m_DraggedThisFrame != 0) {
    const float speed = std::exchange(m_DraggedThisFrame, 0) / seconds;
    m_Speed = Lerp(Clamp(speed, -kFastestGlide, kFastestGlide), m_Speed,
                   std::exp(-seconds / kSpeedMemory));
  } else if (std::abs(m_Speed) > kSlowestGlide) {
    m_Speed *= std::exp(-seconds / kGlideTime);
    glide = m_Speed * seconds;
  }
  // Also without a glide, since the content or the view may have changed its width.
  SetOffset(Offset() + glide);
}

}  // namespace engine
