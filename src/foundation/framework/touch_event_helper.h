#pragma once

#include "engine/canvas/canvas.h"
#include "foundation/common.h"

namespace engine {
class Painter;
}

namespace ringfall {

// A debugging probe that logs where a finger lands within a rectangle.
class TouchEventHelper : public Component, public PointerHandler {
 public:
  Handle<UiRect> rt;
  // The last such point, in the rectangle's space.
  Vec3 pos;

  void OnPointerDown(const Pointer& pointer) override;
  // Marks that point, for a debugging view.
  void DrawMarker(Painter& painter) const;
};

}  // namespace ringfall
