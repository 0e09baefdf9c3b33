#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

// How many handlers all events hold together, for finding leaks.
inline size_t liveEventHandlers = 0;

// A list of handlers, run in the order in which they were added. Raising it runs a snapshot, so
// a handler may add, remove or clear handlers, or destroy the event. Each handler has an owner,
// by which it is removed and with which it ends.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(const Object& owner, Handler handler) {
    std::erase_if(m_Entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
    m_Entries.push_back(std::make_shared<Entry>(owner.GetLifeline(), std::move(handler)));
  }
  // Replaces every handler with this one.
  void Set(const Object& owner, Handler handler) {
    Clear();
    Add(owner, std::move(handler));
  }
  // Removes all of the owner's handlers.
  void Remove(const Object& owner) {
    std::erase_if(m_Entries,
                  [&](const auto& entry) { return entry->owner == owner.GetLifeline(); });
  }
  void Clear() { m_Entries.clear(); }
  size_t Count() const { return m_Entries.size(); }

  void operator()(Args... args) const {
    const auto snapshot = m_Entries;
    for (const auto& entry : snapshot) {
      if (entry->owner.IsAlive()) Guarded([&] { entry->handler(args...); });
    }
  }

 private:
  struct Entry {
    Entry(Lifeline owner, Handler handler) : owner(std::move(owner)), handler(std::move(handler)) {
      ++liveEventHandlers;
    }
    Entry(const Entry&) = delete;
    ~Entry() { --liveEventHandlers; }
    Lifeline owner;
    Handler handler;
  };
  std::vector<std::shared_ptr<Entry>> m_Entries;
};

}  // namespace engine
