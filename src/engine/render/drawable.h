#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;
struct Material;

// A component that is drawn while it is running. In the world, drawables go from low `order` to
// high, and in tree order among equals. Below an interface camera they go in tree order alone.
class Drawable : public Component {
 public:
  Color color;
  int order = 0;
  // Adds light to what lies behind instead of covering it.
  bool additive = false;
  // None means the standard one.
  std::shared_ptr<Material> material;

  // The painter is set to the node's drawn pose, opacity and flash, and to `additive` and
  // `material`. Applying `color` is up to the drawable.
  virtual void Draw(Painter& painter) = 0;

  Drawable* AsDrawable() final { return this; }

 protected:
  explicit Drawable(Color color = kWhite) : color(color) {}
};

}  // namespace engine
