#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "foundation/collections/serializable_dictionary_base.h"

namespace ringfall {

// A hash map that a serializer stores as two parallel arrays. The serializer sees only the arrays:
// it calls OnBeforeSerialize before writing them and OnAfterDeserialize after reading them.
template <class TKey, class TValue, class TValueStorage>
class QuonSerializableDictionaryBase<TKey, TValue, TValueStorage>
    : public QuonSerializableDictionaryBase<> {
 public:
  using Dictionary = QuonSerializableDictionaryBase<>::Dictionary<TKey, TValue>;
  using Pair = std::pair<TKey, TValue>;
  // The live content as one value, for serializers that take whole objects.
  using SerializedState = std::vector<Pair>;

  QuonSerializableDictionaryBase() = default;
  explicit QuonSerializableDictionaryBase(Dictionary map) : m_dict(std::move(map)) {}
  explicit QuonSerializableDictionaryBase(const SerializedState& state)
      : m_dict(state.begin(), state.end()) {}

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
    if (!m_dict.try_emplace(key, std::move(value)).second) RefuseRepeatedKey();
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }
  // Both answer whether something was removed. A pair must match in its value too.
  bool Remove(const TKey& key) { return m_dict.erase(key) > 0; }
  bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
  void Clear() override { m_dict.clear(); }

  bool ContainsKey(const TKey& key) const { return m_dict.contains(key); }
  bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }
  size_t Count() const override { return m_dict.size(); }

  auto begin() const { return m_dict.begin(); }
  auto end() const { return m_dict.end(); }
  std::vector<Entry> Entries() const override { return {begin(), end()}; }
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
    RequireRoom(list.size(), index);
    std::ranges::copy(m_dict, list.subspan(index).begin());
  }

  void OnBeforeSerialize() override {
    m_keys = Keys();
    m_values.emplace(Count());
    size_t i = 0;
    for (const auto& entry : m_dict) SetValue(*m_values, i++, entry.second);
  }
  // Arrays that are missing or of unequal length change nothing.
  void OnAfterDeserialize() override {
    if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
    Clear();
    for (size_t i = 0; i < m_keys->size(); ++i) Set((*m_keys)[i], GetValue(*m_values, i));
    m_keys.reset();
    m_values.reset();
  }
  void OnDeserialization(const std::any& /*sender*/) override { m_dict.rehash(0); }
  SerializedState GetObjectData() const { return {begin(), end()}; }

  // What is stored. Editing these changes the content only at the next OnAfterDeserialize.
  std::optional<std::vector<TKey>> m_keys;
  std::optional<std::vector<TValueStorage>> m_values;

 private:
  virtual void SetValue(std::vector<TValueStorage>& storage, size_t i, const TValue& value) = 0;
  virtual TValue GetValue(const std::vector<TValueStorage>& storage, size_t i) const = 0;

  std::any FindUntyped(const std::any& key) const override {
    const TKey* typed = std::any_cast<TKey>(&key);
    return typed && ContainsKey(*typed) ? std::any(m_dict.at(*typed)) : std::any();
  }
  void SetUntyped(const std::any& key, const std::any& value) override {
    Set(std::any_cast<const TKey&>(key), std::any_cast<const TValue&>(value));
  }
  void RemoveUntyped(const std::any& key) override {
    if (const TKey* typed = std::any_cast<TKey>(&key)) Remove(*typed);
  }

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
struct QuonSerializableDictionaryStorage : QuonSerializableDictionaryBase<>::Storage {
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
