/*
 * Derives a rect's size and bounds from its anchors, pivot and size delta on each call, while its
 * position is stored only in the node. A change of layout therefore has to be pushed down:
 * SetLayout restores the anchored position, then CarryChildren shifts the rects below. The
 * remaining methods convert between the rect's plane, other nodes and the screen.
 */
#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"

namespace engine {

Vec2 UiRect::Layout::AnchorPoint(const Bounds& parent) const {
  return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 UiRect::Layout::Size(const Bounds& parent) const {
  // Equal anchors leave just sizeDelta. Anchors 0 and 1 with a delta of -40 in a parent 200 wide
  // give 160.
  return parent.Size() * (anchorMax - anchorMin) + sizeDelta;
}

Bounds UiRect::Layout::LocalBounds(const Bounds& parent) const {
  const Vec2 size = Size(parent);
  // The node's origin lies at the pivot: a width of 200 with pivot 0.25 runs from -50 to 150.
  return {-size * pivot, size - size * pivot};
}

UiRect::UiRect(Vec2 size, Vec2 anchoredPosition)
    : m_Layout{.sizeDelta = size}, m_FirstPosition(anchoredPosition) {}

void UiRect::OnAttach() {
  SetAnchoredPosition(GetNode().LocalPosition().XY() + m_FirstPosition);
  // Children attached earlier were placed against a parent without bounds, so they are carried
  // from there.
  CarryChildren({}, LocalBounds());
}

Bounds UiRect::ParentBounds() const {
  const Node* parent = GetNode().Parent();
  const UiRect* rect = parent ? parent->TryGet<UiRect>() : nullptr;
  return rect ? rect->LocalBounds() : Bounds{};
}

Bounds UiRect::LocalBounds() const {
  // Equal anchors cancel the parent's size, so the climb through its ancestors is skipped.
  const bool stretches = m_Layout.anchorMin != m_Layout.anchorMax;
  return m_Layout.LocalBounds(stretches ? ParentBounds() : Bounds{});
}

Vec2 UiRect::Size() const { return m_Layout.Size(ParentBounds()); }

Vec2 UiRect::AnchoredPosition() const {
  return GetNode().LocalPosition().XY() - m_Layout.AnchorPoint(ParentBounds());
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
  Node& node = GetNode();
  node.SetLocalPosition(
      Vec3(m_Layout.AnchorPoint(ParentBounds()) + position, node.LocalPosition().z));
  return *this;
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
  return SetLayout({min, max, Pivot(), SizeDelta()});
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
  return SetLayout({AnchorMin(), AnchorMax(), pivot, SizeDelta()});
}

UiRect& UiRect::SetSizeDelta(Vec2 sizeDelta) {
  return SetLayout({AnchorMin(), AnchorMax(), Pivot(), sizeDelta});
}

UiRect& UiRect::Fill(float margin) {
  const Vec2 inset{margin, margin};
  SetLayout({{0, 0}, {1, 1}, Pivot(), inset * -2});
  // Shifts the pivot so that the margin is equal on both sides: for a margin of 10 it moves by 10
  // at pivot 0, by 0 at 0.5 and by -10 at 1.
  return SetAnchoredPosition(inset - inset * Pivot() * 2);
}

UiRect& UiRect::SetLayout(const Layout& layout) {
  // Both must be read before m_Layout changes, as they depend on the old anchors and pivot.
  const Vec2 position = AnchoredPosition();
  const Bounds before = LocalBounds();
  m_Layout = layout;
  SetAnchoredPosition(position);
  CarryChildren(before, LocalBounds());
  return *this;
}

// Moves the rects below as far as their anchors moved when this one's bounds changed.
void UiRect::CarryChildren(const Bounds& before, const Bounds& after) const {
  // Ends the descent at rects whose bounds did not change, such as those with equal anchors.
  if (before.min == after.min && before.max == after.max) return;
  for (const auto& child : GetNode().Children()) {
    const UiRect* rect = child->TryGet<UiRect>();
    if (!rect) continue;
    const Layout& layout = rect->m_Layout;
    const Vec2 shift = layout.AnchorPoint(after) - layout.AnchorPoint(before);
    child->SetLocalPosition(child->LocalPosition() + Vec3(shift));
    rect->CarryChildren(layout.LocalBounds(before), layout.LocalBounds(after));
  }
}

Bounds UiRect::BoundsIn(const Node& space) const {
  const auto convert = [&](Vec2 corner) {
    return space.WorldTransform().InversePoint(GetNode().WorldTransform().Point(Vec3(corner))).XY();
  };
  const auto [low, high] = LocalBounds();
  Bounds bounds{convert(low), convert(low)};
  // All four corners count, since under a rotation any of them may be the outermost.
  for (const Vec2 corner : {Vec2{low.x, high.y}, Vec2{high.x, low.y}, high}) {
    const Vec2 point = convert(corner);
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
  }
  return bounds;
}

bool UiRect::ContainsScreenPoint(Vec2 point, const Camera& camera) const {
  Vec2 local;
  return ScreenToLocal(point, camera, local) && LocalBounds().Contains(local);
}

bool UiRect::ScreenToLocal(Vec2 point, const Camera& camera, Vec2& local) const {
  const Affine& plane = GetNode().WorldTransform();
  const Vec3 start = camera.ScreenToWorld(point, 1);
  const Vec3 ray = camera.ScreenToWorld(point, 2) - start;
  // Cramer's rule for: start + ray * t = origin + x * local.x + y * local.y.
  const float determinant = plane.x.Cross(plane.y).Dot(ray);
  // The determinant is 0 when the ray runs parallel to the plane or the rect is scaled flat. Then
  // `local` is left as it was.
  if (!std::isnormal(determinant)) return false;
  const Vec3 offset = start - plane.origin;
  local = Vec2{offset.Cross(plane.y).Dot(ray), plane.x.Cross(offset).Dot(ray)} / determinant;
  return true;
}

Vec2 UiRect::ScreenCenter() const {
  const Vec3 center = GetNode().WorldTransform().Point(Vec3(LocalBounds().Center()));
  return Canvas::Current().GetCamera().WorldToScreen(center);
}

}  // namespace engine
