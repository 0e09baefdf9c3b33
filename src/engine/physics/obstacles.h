#pragma once

#include <vector>

#include "engine/physics/shape.h"

namespace engine {

// What stands in the way of one move of one body, as pairs of a solid shape of the body and a shape
// that it must keep out of. Offsets count from where the body was when the pairs were added.
class Obstacles {
 public:
  void Clear() { m_Pairs.clear(); }
  void Add(const Shape& own, const Shape& obstacle, bool oneWay) {
    m_Pairs.push_back({own, obstacle, oneWay});
  }

  bool IsFree(Vec2 offset) const;
  // The shortest offset that takes the body out of everything solid.
  Vec2 WayOut() const;
  // How far a free body gets on its way. `velocity` loses the part that runs into an obstacle.
  Vec2 Slide(Vec2 way, Vec2& velocity) const;

 private:
  struct Pair {
    Shape own, obstacle;
    bool oneWay;
  };

  // The worst overlap after a short move.
  Penetration Deepest(Vec2 from, Vec2 to) const;
  float SafeStride() const;

  std::vector<Pair> m_Pairs;
};

}  // namespace engine
