#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace ringfall {

// Notices the nodes that have come to the top of the scene since it last looked. Templates put
// what they make there, always last, and the tree keeps its order as nodes go, so the new ones are
// those that the last look's list does not hold in the same place. A look is one pass over the top.
class Arrivals {
 public:
  // The nodes that are new since the last call.
  std::vector<const engine::Node*> Look(const engine::Node& top);

 private:
  std::vector<engine::Handle<engine::Node>> m_Seen;
};

}  // namespace ringfall
