#include "arrivals.h"

namespace ringfall {

std::vector<const engine::Node*> Arrivals::Look(const engine::Node& top) {
  std::vector<const engine::Node*> arrived;
  std::vector<engine::Handle<engine::Node>> seen;
  seen.reserve(top.ChildCount());
  size_t next = 0;
  bool arriving = false;
  for (const auto& child : top.Children()) {
    // What was there before keeps its order, and all that came since is behind it.
    if (!arriving) {
      while (next < m_Seen.size() && m_Seen[next].Get() != child.get()) ++next;
      arriving = next == m_Seen.size();
      next += !arriving;
    }
    if (arriving) arrived.push_back(child.get());
    seen.emplace_back(child.get());
  }
  m_Seen = std::move(seen);
  return arrived;
}

}  // namespace ringfall
