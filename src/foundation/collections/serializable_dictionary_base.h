#pragma once

#include <algorithm>
#include <any>
#include <mutex>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ringfall {

// Takes either no types, or those of the key, the value and the value's stored form.
template <class... Types>
class QuonSerializableDictionaryBase;

// Any serializable dictionary, for code that does not know its types. A key of the wrong type is
// never present, and writing a key or a value of the wrong type throws std::bad_any_cast.
template <>
class QuonSerializableDictionaryBase<> {
 public:
  // The base of the wrappers in which values may be stored.
  struct Storage {};
  template <class TKey, class TValue>
  using Dictionary = std::unordered_map<TKey, TValue>;
  using Entry = std::pair<std::any, std::any>;

  virtual ~QuonSerializableDictionaryBase() = default;

  // Empty when the key is missing.
  std::any operator[](const std::any& key) const { return FindUntyped(key); }
  bool Contains(const std::any& key) const { return FindUntyped(key).has_value(); }
  void Set(const std::any& key, const std::any& value) { SetUntyped(key, value); }
  // Throws when the key is present.
  void Add(const std::any& key, const std::any& value) {
    if (Contains(key)) RefuseRepeatedKey();
    Set(key, value);
  }
  void Remove(const std::any& key) { RemoveUntyped(key); }
  virtual void Clear() = 0;

  virtual size_t Count() const = 0;
  virtual std::vector<Entry> Entries() const = 0;
  std::vector<std::any> Keys() const { return Column(&Entry::first); }
  std::vector<std::any> Values() const { return Column(&Entry::second); }
  // Throws when the entries do not fit from `index` on.
  void CopyTo(std::span<Entry> list, size_t index) const {
    RequireRoom(list.size(), index);
    std::ranges::copy(Entries(), list.subspan(index).begin());
  }

  bool IsReadOnly() const { return false; }
  bool IsFixedSize() const { return false; }
  // No operation locks. Threads that share a dictionary hold its SyncRoot while they use it.
  bool IsSynchronized() const { return false; }
  std::mutex& SyncRoot() const { return m_SyncRoot; }

  virtual void OnBeforeSerialize() = 0;
  virtual void OnAfterDeserialize() = 0;
  // Ends the reading of a whole object: sizes the table to what it now holds.
  virtual void OnDeserialization(const std::any& sender) = 0;

 protected:
  QuonSerializableDictionaryBase() = default;
  // A copy has a lock of its own.
  QuonSerializableDictionaryBase(const QuonSerializableDictionaryBase&) {}
  QuonSerializableDictionaryBase& operator=(const QuonSerializableDictionaryBase&) { return *this; }

  [[noreturn]] static void RefuseRepeatedKey() {
    throw std::invalid_argument("the key is already in the dictionary");
  }
  void RequireRoom(size_t size, size_t index) const {
    if (index > size || size - index < Count()) {
      throw std::out_of_range("the dictionary does not fit into the list");
    }
  }

 private:
  virtual std::any FindUntyped(const std::any& key) const = 0;
  virtual void SetUntyped(const std::any& key, const std::any& value) = 0;
  virtual void RemoveUntyped(const std::any& key) = 0;

  std::vector<std::any> Column(std::any Entry::*side) const {
    std::vector<std::any> column;
    for (const Entry& entry : Entries()) column.push_back(entry.*side);
    return column;
  }

  mutable std::mutex m_SyncRoot;
};

}  // namespace ringfall
