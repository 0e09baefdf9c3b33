/*
 * Finds the newest remembered child that is still under the given node, returns the children
 * behind it, and remembers the last 32 children for the next call.
 */
#include "arrivals.h"

#include <algorithm>

namespace ringfall {
namespace {

constexpr size_t kMarks = 32;

}  // namespace

std::vector<const engine::Node*> Arrivals::Look(const engine::Node& top) {
  const auto& children = top.Children();
  auto firstNew = children.begin();
  if (!m_Marks.empty()) {
    firstNew = children.end();
    const auto mark = std::find_if(m_Marks.rbegin(), m_Marks.rend(), [&](const auto& node) {
      return node && node->Parent() == &top;
    });
    if (mark == m_Marks.rend()) {
      // With every mark gone, this look returns nothing, and the flag stays set even though later
      // looks work from fresh marks.
      m_LostTrack = true;
    } else {
      while (firstNew != children.begin() && firstNew[-1].get() != mark->Get()) --firstNew;
    }
  }

  std::vector<const engine::Node*> arrived;
  for (auto child = firstNew; child != children.end(); ++child) arrived.push_back(child->get());
  m_Marks.clear();
  const size_t marks = std::min(kMarks, children.size());
  for (auto child = children.end() - static_cast<ptrdiff_t>(marks); child != children.end();
       ++child) {
    m_Marks.emplace_back(child->get());
  }
  return arrived;
}

}  // namespace ringfall
