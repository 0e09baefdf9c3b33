#pragma once

#include <algorithm>
#include <any>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace ringfall {

// Any serializable hash set, for code that does not know its type.
class QuonSerializableHashSetBase {
 public:
  // The base of the wrappers in which items may be stored.
  struct Storage {};
  template <class TValue>
  using HashSet = std::unordered_set<TValue>;

  virtual ~QuonSerializableHashSetBase() = default;

  virtual std::vector<std::any> Items() const = 0;
  virtual void OnBeforeSerialize() = 0;
  virtual void OnAfterDeserialize() = 0;
  // Ends the reading of a whole object: sizes the table to what it now holds.
  virtual void OnDeserialization(const std::any& sender) = 0;
};

// A hash set that a serializer stores as one array. The serializer sees only that array: it calls
// OnBeforeSerialize before writing it and OnAfterDeserialize after reading it.
template <class T>
class QuonSerializableHashSet : public QuonSerializableHashSetBase {
 public:
  using HashSet = QuonSerializableHashSetBase::HashSet<T>;
  // The live content as one value, for serializers that take whole objects.
  using SerializedState = std::vector<T>;

  QuonSerializableHashSet() = default;
  explicit QuonSerializableHashSet(HashSet set) : m_hashSet(std::move(set)) {}
  explicit QuonSerializableHashSet(const SerializedState& state)
      : m_hashSet(state.begin(), state.end()) {}

  void CopyFrom(const HashSet& set) { m_hashSet = set; }

  // Both answer whether the set changed.
  bool Add(const T& item) { return m_hashSet.insert(item).second; }
  bool Remove(const T& item) { return m_hashSet.erase(item) > 0; }
  void Clear() { m_hashSet.clear(); }

  void UnionWith(const HashSet& other) { m_hashSet.insert(other.begin(), other.end()); }
  void IntersectWith(const HashSet& other) {
    std::erase_if(m_hashSet, [&](const T& item) { return !other.contains(item); });
  }
  void ExceptWith(const HashSet& other) {
    for (const T& item : other) Remove(item);
  }
  void SymmetricExceptWith(const HashSet& other) {
    for (const T& item : other) {
      if (!Remove(item)) Add(item);
    }
  }

  bool IsSubsetOf(const HashSet& other) const { return CountShared(other) == Count(); }
  bool IsSupersetOf(const HashSet& other) const { return CountShared(other) == other.size(); }
  bool IsProperSubsetOf(const HashSet& other) const {
    return Count() < other.size() && IsSubsetOf(other);
  }
  bool IsProperSupersetOf(const HashSet& other) const {
    return Count() > other.size() && IsSupersetOf(other);
  }
  bool Overlaps(const HashSet& other) const { return CountShared(other) > 0; }
  bool SetEquals(const HashSet& other) const { return m_hashSet == other; }

  bool Contains(const T& item) const { return m_hashSet.contains(item); }
  size_t Count() const { return m_hashSet.size(); }
  bool IsReadOnly() const { return false; }

  auto begin() const { return m_hashSet.begin(); }
  auto end() const { return m_hashSet.end(); }
  std::vector<std::any> Items() const override { return std::vector<std::any>(begin(), end()); }
  // Throws when the items do not fit from `index` on.
  void CopyTo(std::span<T> list, size_t index) const {
    if (index > list.size() || list.size() - index < Count()) {
      throw std::out_of_range("the set does not fit into the list");
    }
    std::ranges::copy(m_hashSet, list.subspan(index).begin());
  }

  void OnBeforeSerialize() override { m_keys = GetObjectData(); }
  // A missing array changes nothing.
  void OnAfterDeserialize() override {
    if (!m_keys) return;
    m_hashSet = HashSet(m_keys->begin(), m_keys->end());
    m_keys.reset();
  }
  void OnDeserialization(const std::any& /*sender*/) override { m_hashSet.rehash(0); }
  SerializedState GetObjectData() const { return SerializedState(begin(), end()); }

  // What is stored. Editing it changes the content only at the next OnAfterDeserialize.
  std::optional<std::vector<T>> m_keys;

 private:
  size_t CountShared(const HashSet& other) const {
    return std::ranges::count_if(other, [this](const T& item) { return Contains(item); });
  }

  HashSet m_hashSet;
};

}  // namespace ringfall
