/*
 * Checks the serializable dictionaries and the hash set: their trip through plain arrays, their
 * refusals and their untyped interface. Saving fills m_keys and m_values from the content; loading
 * rebuilds the content from them and then clears them. The arrays are optional, and an absent or
 * unequal pair leaves the content as it was.
 */
#include <gtest/gtest.h>

#include "foundation/collections/serializable_dictionary.h"
#include "foundation/collections/serializable_hash_set.h"

namespace ringfall {
namespace {

using Letters = QuonSerializableDictionary<char, int>;
using Map = Letters::Dictionary;

Map ContentOf(const auto& dictionary) { return Map(dictionary.begin(), dictionary.end()); }

template <class Dictionary>
void ExpectRoundTrip() {
  const Map content{{'a', 1}, {'b', 2}};
  // The reader starts with an entry of its own, to show that loading replaces the old content
  // instead of adding to it.
  Dictionary written(content), read(Map{{'z', 9}});
  written.OnBeforeSerialize();
  read.m_keys = written.m_keys;
  read.m_values = written.m_values;
  read.OnAfterDeserialize();
  EXPECT_EQ(ContentOf(read), content);
  EXPECT_FALSE(read.m_keys || read.m_values);
  EXPECT_EQ(ContentOf(Dictionary(written.GetObjectData())), content);
}

TEST(SerializableDictionary, SurvivesAWriteAndARead) {
  ExpectRoundTrip<Letters>();
  ExpectRoundTrip<VexaSerializableDictionary<char, int>>();
}

TEST(SerializableDictionary, LoadsOnlyMatchingArraysAndKeepsARepeatedKeysLastValue) {
  Letters letters(Map{{'z', 9}});
  letters.m_keys = {'a', 'b', 'a'};
  // The first load has keys but no values, the second has three keys for two values. Both leave
  // the content and the arrays alone, so the third value can still complete them.
  letters.OnAfterDeserialize();
  letters.m_values = {1, 2};
  letters.OnAfterDeserialize();
  EXPECT_EQ(ContentOf(letters), (Map{{'z', 9}}));
  ASSERT_TRUE(letters.m_keys && letters.m_values);
  letters.m_values->push_back(3);
  letters.OnAfterDeserialize();
  EXPECT_EQ(ContentOf(letters), (Map{{'a', 3}, {'b', 2}}));
}

TEST(SerializableDictionary, RefusesWhatAMapRefuses) {
  Letters letters;
  // The repeated key makes one entry, so CopyTo fits it into the last place of a list of two but
  // finds no room from index 2.
  letters.CopyFrom(Letters::SerializedState{{'a', 0}, {'a', 1}});
  EXPECT_THROW(letters['b'], std::out_of_range);
  EXPECT_THROW(letters.Add({'a', 2}), std::invalid_argument);
  std::vector<Letters::Pair> list(2);
  EXPECT_THROW(letters.CopyTo(list, 2), std::out_of_range);
  letters.CopyTo(list, 1);
  // Removing a pair needs the value to match as well as the key.
  EXPECT_FALSE(letters.Remove({'a', 2}));
  EXPECT_TRUE(letters.Remove(list[1]));
  EXPECT_FALSE(letters.Remove('a'));
}

TEST(SerializableDictionary, ChecksTheTypesOfUntypedKeysAndValues) {
  Letters letters;
  QuonSerializableDictionaryBase<>& untyped = letters;
  untyped.Add('a', 1);
  untyped.Set('a', 2);
  EXPECT_THROW(untyped.Add('a', 3), std::invalid_argument);
  EXPECT_THROW(untyped.Set('b', 0.5), std::bad_any_cast);
  EXPECT_THROW(untyped.Add(0.5, 1), std::bad_any_cast);
  // An int is not a char key, even with the same number, so this removes nothing. Unlike Add, it
  // does not throw.
  untyped.Remove(int{'a'});
  untyped.OnDeserialization({});
  EXPECT_EQ(ContentOf(letters), (Map{{'a', 2}}));

  EXPECT_EQ(std::any_cast<int>(untyped['a']), 2);
  EXPECT_FALSE(untyped['b'].has_value() || untyped.Contains(int{'a'}));
  EXPECT_EQ(std::any_cast<char>(untyped.Keys().at(0)), 'a');
  std::vector<Letters::Entry> list(2);
  untyped.CopyTo(list, 1);
  EXPECT_EQ(std::any_cast<int>(list[1].second), 2);

  const std::scoped_lock lock(untyped.SyncRoot());
  const Letters copy = letters;
  // The original's lock is still held, so this succeeds only if the copy has a lock of its own.
  EXPECT_TRUE(std::unique_lock(copy.SyncRoot(), std::try_to_lock));
  untyped.Remove('a');
  EXPECT_TRUE(letters.Count() == 0 && copy.Count() == 1);
}

TEST(SerializableHashSet, LoadsWithoutRepeatsAndDoesSetAlgebra) {
  QuonSerializableHashSet<int> set;
  set.Add(9);
  set.OnAfterDeserialize();
  EXPECT_TRUE(set.Contains(9));
  set.m_keys = {1, 2, 1};
  set.OnAfterDeserialize();
  EXPECT_TRUE(set.SetEquals({1, 2}) && !set.m_keys);

  EXPECT_TRUE(set.IsSubsetOf({1, 2}) && set.IsProperSubsetOf({1, 2, 3}));
  EXPECT_TRUE(set.IsProperSupersetOf({1}) && set.Overlaps({2, 3}));
  EXPECT_FALSE(set.IsProperSubsetOf({1, 2}) || set.IsSupersetOf({1, 3}) || set.Overlaps({3}));
  // From {1, 2} the steps give {1, 3}, {1, 3, 4, 5}, {3, 4} and at last {3}.
  set.SymmetricExceptWith({2, 3});
  set.UnionWith({4, 5});
  set.IntersectWith({2, 3, 4});
  set.ExceptWith({4});
  set.OnBeforeSerialize();
  EXPECT_EQ(set.m_keys, std::vector{3});
  EXPECT_EQ(std::any_cast<int>(set.Items().at(0)), 3);
}

}  // namespace
}  // namespace ringfall
