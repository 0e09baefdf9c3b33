#include "engine/core/object_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>

#include "engine/scene/template.h"
#include "engine/scene_test.h"

namespace engine {
namespace {

using ObjectPoolTest = SceneTest;

bool Aligned(const void* piece) {
  return reinterpret_cast<uintptr_t>(piece) % alignof(std::max_align_t) == 0;
}

TEST(ObjectPool, PiecesAreAlignedApartAndReusedBySize) {
  const size_t before = ObjectPool::InUse();
  std::vector<std::pair<char*, size_t>> pieces;
  for (size_t size : {1, 16, 17, 100, 248, 1024, 1025, 5000}) {
    for (int copy = 0; copy < 3; ++copy) {
      char* piece = static_cast<char*>(ObjectPool::Allocate(size));
      ASSERT_TRUE(Aligned(piece)) << size;
      std::memset(piece, copy, size);
      pieces.emplace_back(piece, size);
    }
  }
  // No two overlap.
  std::set<std::pair<char*, char*>> spans;
  for (const auto& [piece, size] : pieces) spans.insert({piece, piece + size});
  for (auto span = spans.begin(); std::next(span) != spans.end(); ++span) {
    EXPECT_LE(span->second, std::next(span)->first);
  }

  if (ObjectPool::Pools()) {
    // The last freed of a size is the next handed out, to any size that rounds alike.
    auto& [piece, size] = pieces[3 * 3];  // one of 100 bytes
    ObjectPool::Free(piece, size);
    void* other = ObjectPool::Allocate(200);
    EXPECT_NE(other, piece);
    ObjectPool::Free(other, 200);
    EXPECT_EQ(ObjectPool::Allocate(97), piece);
    size = 97;
  }
  EXPECT_GT(ObjectPool::InUse(), before);
  for (const auto& [piece, size] : pieces) ObjectPool::Free(piece, size);
  EXPECT_EQ(ObjectPool::InUse(), before);
}

struct Ballast : Component {
  std::array<char, 300> cargo{};
};

// Nodes, their components, their lists of children and the records behind handles all come from
// the pool, and all of it goes back when they are freed. (The root keeps the room for its list of
// children, so the count is taken after the first round.)
TEST_F(ObjectPoolTest, AFreedTreeGivesBackAllItTook) {
  size_t afterFirst = 0;
  for (int round = 0; round < 3; ++round) {
    const size_t before = ObjectPool::InUse();
    if (round == 1) afterFirst = before;
    Node& top = scene.Root().AddChild("Top");
    for (int i = 0; i < 50; ++i) {
      Node& child = top.AddChild("Child");
      child.Add<Ballast>();
      child.AddChild("Grandchild").Add<Ballast>();
    }
    const Handle<Node> kept = top;
    EXPECT_GT(ObjectPool::InUse(), before + 100 * sizeof(Ballast));
    top.Destroy();
    RunFrames(1);
    EXPECT_FALSE(kept);
  }
  EXPECT_EQ(ObjectPool::InUse(), afterFirst);
}

}  // namespace
}  // namespace engine
