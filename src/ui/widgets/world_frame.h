#pragma once

#include <vector>

#include "engine/canvas/canvas.h"
#include "foundation/common.h"

namespace ringfall {

// A rect laid over a box of the world as the play camera shows it at this moment, so that an
// overlay can point at the player or at the arena wherever the camera has put them on the screen.
// The box lies around a node, or in the world's own coordinates when there is none, and may take
// in other rects of the interface too. It stays inside the screen, far enough from the edges for
// a frame that pulses around it to stay on it as well.
class WorldFrame : public Component {
 public:
  Handle<Node> around;
  Bounds box;
  std::vector<Handle<UiRect>> alsoCovers;
  // The share of the screen's width and height that stays clear at each edge.
  float inset = 0.05f;

  // Its node may be hidden, so whoever shows the rect calls this before reading it.
  void Place();
};

}  // namespace ringfall
