#pragma once

#include "engine/scene/node.h"

namespace engine {

// While enabled, keeps its node on the drawn position of another, without sharing its rotation
// or scale. It stays where it is once the source is gone.
class PositionConstraint : public Component {
 public:
  Handle<Node> source;
  Vec3 offset;

  void OnConstrain() override {
    if (source) GetNode().Place(source->DrawnPosition() + offset);
  }
};

}  // namespace engine
