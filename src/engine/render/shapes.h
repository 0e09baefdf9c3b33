#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

// Smooth-edged shapes and sprites in their node's space. They work in the world and on the canvas.
namespace engine {

struct Dashes {
  bool enabled = false;
  // The length of one dash and its gap or, when `counted`, how many of those fill the shape.
  float size = 0.5f;
  bool counted = false;
  // The share of each such period that is gap.
  float gap = 0.5f;
  // Slides the pattern along the shape, in periods.
  float offset = 0;
};

class Line : public Drawable {
 public:
  Line(Vec3 start, Vec3 end, float width, Color color = kWhite)
      : Drawable(color), start(start), end(end), width(width) {}

  Vec3 start, end;
  float width;
  bool roundCaps = true;
  Dashes dashes;

  void Draw(Painter& painter) override;
};

// A filled disc or, with a thickness, a ring centred on its radius. Its arc runs between two
// angles in radians, counter-clockwise from the x axis; they may be in either order.
class Disc : public Drawable {
 public:
  explicit Disc(float radius, Color color = kWhite, float thickness = 0)
      : Drawable(color), radius(radius), thickness(thickness) {}

  float radius;
  float thickness;
  float startAngle = 0;
  float endAngle = 2 * kPi;
  Dashes dashes;

  void Draw(Painter& painter) override;
};

// Centred on its node; filled or, with a thickness, an outline.
class Rectangle : public Drawable {
 public:
  explicit Rectangle(Vec2 size, Color color = kWhite, float cornerRadius = 0, float thickness = 0)
      : Drawable(color), size(size), cornerRadius(cornerRadius), thickness(thickness) {}

  Vec2 size;
  float cornerRadius;
  float thickness;
  Dashes dashes;

  void Draw(Painter& painter) override;
};

class Polyline : public Drawable {
 public:
  Polyline(std::vector<Vec2> points, float width, Color color = kWhite, bool closed = true)
      : Drawable(color), points(std::move(points)), width(width), closed(closed) {}

  std::vector<Vec2> points;
  float width;
  bool closed;
  Dashes dashes;

  void Draw(Painter& painter) override;
};

// Filled; it may be concave but must not cross itself.
class Polygon : public Drawable {
 public:
  explicit Polygon(std::vector<Vec2> points, Color color = kWhite)
      : Drawable(color), points(std::move(points)) {}

  std::vector<Vec2> points;

  void Draw(Painter& painter) override;
};

// A sprite centred on its node, at Sprite::kPixelsPerUnit.
class SpriteView : public Drawable {
 public:
  explicit SpriteView(Sprite sprite, Color color = kWhite) : Drawable(color), sprite(sprite) {}

  Sprite sprite;
  bool mirrored = false;

  void Draw(Painter& painter) override;
};

}  // namespace engine
