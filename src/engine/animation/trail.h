#pragma once

#include "engine/render/drawable.h"

namespace engine {

// A ribbon behind the node's drawn position that narrows and fades over `seconds` of game time.
// It starts afresh each time it is shown.
class Trail : public Drawable {
 public:
  Trail(float width, float seconds, Color color = kWhite);

  float width;
  float seconds;

  void Draw(Painter& painter) override;
};

}  // namespace engine
