#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace ringfall {

// Notices the nodes that have come to the top of the scene since it last looked. Templates put
// what they make there, always last, and the rest keep their order as nodes go, so the new ones
// are those behind the last node that was there before. A look costs about as much as what came.
class Arrivals {
 public:
  // The nodes that are new since the last call; at the first, all of them.
  std::vector<const engine::Node*> Look(const engine::Node& top);
  // Whether every node that marked the place of the last look has gone, so that a look missed
  // what came. Nodes that go at once are most often the newest, so it takes many.
  bool LostTrack() const { return m_LostTrack; }

 private:
  std::vector<engine::Handle<engine::Node>> m_Marks;  // the last ones seen, newest last
  bool m_LostTrack = false;
};

}  // namespace ringfall
