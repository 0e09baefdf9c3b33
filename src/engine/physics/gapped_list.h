#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The place of an item that is in no list.
inline constexpr size_t kUnlisted = static_cast<size_t>(-1);

// Pointers in the order in which they were added, from which one is taken out in constant time:
// it leaves a gap (a null) rather than a search and a shift of all that follow. Readers pass over
// the gaps. Closing them keeps the order; it happens when asked, and when gaps are most of the
// list, so nothing may be added while the list is being read. Each item keeps its own place in
// the member that `Place` names, so an item may be in one list for each such member.
template <class T, size_t T::*Place>
class GappedList {
 public:
  // With gaps.
  const std::vector<T*>& Items() const { return m_Items; }
  size_t Count() const { return m_Items.size() - m_Gaps; }
  bool Holds(const T& item) const { return item.*Place != kUnlisted; }

  void Add(T& item) {
    if (m_Gaps > m_Items.size() / 2) Close();
    item.*Place = m_Items.size();
    m_Items.push_back(&item);
  }
  void Remove(T& item) {
    m_Items[item.*Place] = nullptr;
    item.*Place = kUnlisted;
    ++m_Gaps;
  }
  void Close() {
    if (m_Gaps == 0) return;
    size_t kept = 0;
    for (T* item : m_Items) {
      if (!item) continue;
      item->*Place = kept;
      m_Items[kept++] = item;
    }
    m_Items.resize(kept);
    m_Gaps = 0;
  }

 private:
  std::vector<T*> m_Items;
  size_t m_Gaps = 0;
};

}  // namespace engine
