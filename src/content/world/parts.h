#pragma once

#include <functional>

#include "content/look.h"

namespace engine {
class Clip;
}

// The small pieces that the arena, the zones, the beams and the effects are put together from.
namespace ringfall {

// Many shapes from one function, where a node for each would be wasteful.
class Sketch : public Drawable {
 public:
  explicit Sketch(std::function<void(Painter&)> draw) : m_Draw(std::move(draw)) {}

  void Draw(Painter& painter) override { m_Draw(painter); }

 private:
  std::function<void(Painter&)> m_Draw;
};

// Adds a child that is a band of light, brightest at `base` and fading out over `length`. It
// points up, or down for a negative length.
Node& AddFade(Node& parent, Vec2 base, float width, float length, Color color, int order);

// Adds a child that is a thin ring of this radius.
Node& AddRing(Node& parent, float radius, float thickness, Color color, int order);

// Adds the clip that plays as soon as the node is there.
Clip& AddOpeningClip(Node& node, float seconds);

// Cuts a shape into `count` dashes.
inline Dashes CountedDashes(float count, float gap) {
  return {.enabled = true, .size = count, .counted = true, .gap = gap};
}

// The backdrop behind the arena: stars, a planet, the broken ring and the city.
void AddBackdrop(Node& arena);

}  // namespace ringfall
