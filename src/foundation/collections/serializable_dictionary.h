#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ringfall {

// A hash map that a serializer stores as two parallel arrays. The serializer sees only the arrays:
// it calls OnBeforeSerialize before writing them and OnAfterDeserialize after reading them.
template <class TKey, class TValue, class TValueStorage>
class QuonSerializableDictionaryBase {
 public:
  using Dictionary = std::unordered_map<TKey, TValue>;
  using Pair = std::pair<TKey, TValue>;
  // The live content as one value, for serializers that take whole objects.
  using SerializedState = std::vector<Pair>;

  QuonSerializableDictionaryBase() = default;
  explicit QuonSerializableDictionaryBase(Dictionary map) : m_dict(std::move(map)) {}
  explicit QuonSerializableDictionaryBase(const SerializedState& state)
      : m_dict(state.begin(), state.end()) {}
  virtual ~QuonSerializableDictionaryBase() = default;

  // Replaces the content. Of equal keys, the last one holds.
  template <class Map>
  void CopyFrom(const Map& map) {
    Dictionary copy;
    for (const auto& [key, value] : map) copy.insert_or_assign(key, value);
    m_dict = std::move(copy);
  }

  // Throws when the key is missing.
  const TValue& operator[](const TKey& key) const { return m_dict.at(key); }
  void Set(const TKey& key, TValue value) { m_dict.insert_or_assign(key, std::move(value)); }
  std::optional<TValue> TryGetValue(const TKey& key) const {
    const auto entry = m_dict.find(key);
    return entry == m_dict.end() ? std::nullopt : std::optional(entry->second);
  }

  // Both throw when the key is present.
  void Add(const TKey& key, TValue value) {
    if (!m_dict.try_emplace(key, std::move(value)).second) {
      throw std::invalid_argument("the key is already in the dictionary");
    }
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }
  // Both answer whether something was removed. A pair must match in its value too.
  bool Remove(const TKey& key) { return m_dict.erase(key) > 0; }
  bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
  void Clear() { m_dict.clear(); }

  bool ContainsKey(const TKey& key) const { return m_dict.contains(key); }
  bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }
  size_t Count() const { return m_dict.size(); }
  bool IsReadOnly() const { return false; }
  bool IsFixedSize() const { return false; }
  bool IsSynchronized() const { return false; }

  auto begin() const { return m_dict.begin(); }
  auto end() const { return m_dict.end(); }
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    for (const auto& entry : m_dict) keys.push_back(entry.first);
    return keys;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    for (const auto& entry : m_dict) values.push_back(entry.second);
    return values;
  }
  // Throws when the pairs do not fit from `index` on.
  void CopyTo(std::span<Pair> list, size_t index) const {
    if (index > list.size() || list.size() - index < Count()) {
      throw std::out_of_range("the dictionary does not fit into the list");
    }
    std::ranges::copy(m_dict, list.subspan(index).begin());
  }

  void OnBeforeSerialize() {
    m_keys = Keys();
    m_values.emplace(Count());
    size_t i = 0;
    for (const auto& entry : m_dict) SetValue(*m_values, i++, entry.second);
  }
  // Arrays that are missing or of unequal length change nothing.
  void OnAfterDeserialize() {
    if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
    Clear();
    for (size_t i = 0; i < m_keys->size(); ++i) Set((*m_keys)[i], GetValue(*m_values, i));
    m_keys.reset();
    m_values.reset();
  }
  SerializedState GetObjectData() const { return {begin(), end()}; }

  // What is stored. Editing these changes the content only at the next OnAfterDeserialize.
  std::optional<std::vector<TKey>> m_keys;
  std::optional<std::vector<TValueStorage>> m_values;

 private:
  virtual void SetValue(std::vector<TValueStorage>& storage, size_t i, const TValue& value) = 0;
  virtual TValue GetValue(const std::vector<TValueStorage>& storage, size_t i) const = 0;

  Dictionary m_dict;
};

// Stores its values as they are.
template <class TKey, class TValue>
class QuonSerializableDictionary : public QuonSerializableDictionaryBase<TKey, TValue, TValue> {
 public:
  using QuonSerializableDictionaryBase<TKey, TValue, TValue>::QuonSerializableDictionaryBase;

 private:
  void SetValue(std::vector<TValue>& storage, size_t i, const TValue& value) override {
    storage[i] = value;
  }
  TValue GetValue(const std::vector<TValue>& storage, size_t i) const override {
    return storage[i];
  }
};

// Wraps a value that a serializer can store only as a member of an object, such as a nested list.
template <class T>
struct QuonSerializableDictionaryStorage {
  T data{};
};

// Stores each of its values in a wrapper, made anew at every write.
template <class TKey, class TValue,
          std::derived_from<QuonSerializableDictionaryStorage<TValue>> TValueStorage =
              QuonSerializableDictionaryStorage<TValue>>
class VexaSerializableDictionary
    : public QuonSerializableDictionaryBase<TKey, TValue, TValueStorage> {
 public:
  using QuonSerializableDictionaryBase<TKey, TValue, TValueStorage>::QuonSerializableDictionaryBase;

 private:
  void SetValue(std::vector<TValueStorage>& storage, size_t i, const TValue& value) override {
    storage[i].data = value;
  }
  TValue GetValue(const std::vector<TValueStorage>& storage, size_t i) const override {
    return storage[i].data;
  }
};

}  // namespace ringfall
