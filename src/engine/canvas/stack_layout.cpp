/*
 * Lines up the active children that have a rect, rightwards or downwards. It measures them first,
 * then fits its own rect if asked, and only then reads the starting edge, which that resize can
 * move.
 */
#include <algorithm>

#include "engine/canvas/controls.h"

namespace engine {

void StackLayout::Arrange() const {
  const bool sideways = m_Direction == Direction::Right;
  const Vec2 axis = sideways ? Vec2{1, 0} : Vec2{0, 1};

  std::vector<const UiRect*> items;
  // Starts one spacing short because each item adds one: three items of 100 spaced by 10 give 320.
  // Without items it stays at -m_Spacing, which is raised to 0 below.
  float length = -m_Spacing;
  for (const auto& child : GetNode().Children()) {
    const UiRect* item = child->TryGet<UiRect>();
    if (!item || !child->IsActive() || child->IsDestroyed()) continue;
    items.push_back(item);
    length += item->Size().Dot(axis) + m_Spacing;
  }

  UiRect& rect = GetNode().Get<UiRect>();
  const float growth = std::max(length, 0.f) - rect.Size().Dot(axis);
  if (fitToChildren && growth != 0) rect.SetSizeDelta(rect.SizeDelta() + axis * growth);

  float edge = sideways ? rect.LocalBounds().min.x : rect.LocalBounds().max.y;
  for (const UiRect* item : items) {
    const Bounds bounds = item->LocalBounds();
    Vec3 position = item->GetNode().LocalPosition();
    if (sideways) {
      position.x = edge - bounds.min.x;
      edge += bounds.Size().x + m_Spacing;
    } else {
      position.y = edge - bounds.max.y;
      edge -= bounds.Size().y + m_Spacing;
    }
    item->GetNode().SetLocalPosition(position);
  }
}

}  // namespace engine
