#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace engine {

// A ribbon behind the node's drawn position that narrows and fades over `seconds` of game time.
// It starts afresh each time it is shown.
class Trail : public Drawable {
 public:
  Trail(float width, float seconds, Color color = kWhite);

  // In world units, whatever the node's scale.
  float width;
  float seconds;

  void OnEnable() override { m_Points.clear(); }
  void OnAnimate() override;
  void Draw(Painter& painter) override;

 private:
  struct Point {
    Vec3 position;
    double time;
  };

  // From 1 when it is laid to 0 after `seconds`, and below 0 from then on.
  float Freshness(const Point& point) const;

  std::vector<Point> m_Points;  // oldest first
};

}  // namespace engine
