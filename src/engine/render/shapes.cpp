/*
 * Passes each shape's current fields to the matching Painter call, so a changed field shows when
 * the shape is next drawn.
 */
#include "engine/render/shapes.h"

#include "engine/render/painter.h"

namespace engine {

void Line::Draw(Painter& painter) { painter.DrawLine(start, end, width, color, roundCaps, dashes); }

void Disc::Draw(Painter& painter) {
  painter.DrawArc({}, radius, thickness, startAngle, endAngle, color, dashes);
}

void Rectangle::Draw(Painter& painter) {
  painter.DrawBox({-size / 2, size / 2}, cornerRadius, thickness, color, dashes);
}

void Polyline::Draw(Painter& painter) {
  painter.DrawPolyline(points, width, closed, color, dashes);
}

void Polygon::Draw(Painter& painter) { painter.DrawPolygon(points, color); }

void SpriteView::Draw(Painter& painter) {
  Vec2 half = sprite.Size() * (0.5f / Sprite::kPixelsPerUnit);
  // A negative half width swaps the box's left and right edges, while its centre stays on the
  // node.
  if (mirrored) half.x = -half.x;
  painter.DrawSprite(sprite, {-half, half}, color);
}

}  // namespace engine
