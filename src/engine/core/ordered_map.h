/*
 * Keeps the pairs in one vector and searches it from the front, so a lookup takes time in
 * proportion to the size. Keys need only an equality test, neither a hash nor an order. The other
 * lookups all go through the const Find.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A small dictionary that keeps its insertion order, for whatever is saved or drawn from.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  // Repeated keys are not merged here: Find returns the first, while Remove erases them all.
  OrderedMap(std::initializer_list<Entry> entries) : m_Entries(entries) {}

  const Value* Find(const Key& key) const {
    for (const Entry& entry : m_Entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  // Throws when the key is missing.
  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("the key is not in the dictionary");
  }
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  // Adds the key when it is missing.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    // Growing the vector may move its entries, so pointers and references obtained earlier are no
    // longer valid.
    return m_Entries.emplace_back(key, Value{}).second;
  }
  bool Remove(const Key& key) {
    return std::erase_if(m_Entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void Clear() { m_Entries.clear(); }

  size_t size() const { return m_Entries.size(); }
  bool empty() const { return m_Entries.empty(); }
  // Iterators are const, so a loop cannot change a key or value.
  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }
  // Order counts: the same pairs inserted in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> m_Entries;
};

}  // namespace engine
