#include "engine/core/object_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/scene/template.h"
#include "engine/scene_test.h"

namespace engine {
namespace {

using ObjectPoolTest = SceneTest;

bool Aligned(const void* piece) {
  return reinterpret_cast<uintptr_t>(piece) % alignof(std::max_align_t) == 0;
}

constexpr uintptr_t kHugePage = uintptr_t{2} << 20;

uintptr_t HugePageOf(const void* piece) {
  return reinterpret_cast<uintptr_t>(piece) & ~(kHugePage - 1);
}

bool SystemGivesHugePages() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes((std::istreambuf_iterator<char>(setting)), {});
  return modes.find("[always]") != std::string::npos ||
         modes.find("[madvise]") != std::string::npos;
}

// The kilobytes of huge pages in the mapping that holds the address, from the system's own account.
long HugeKilobytesAround(uintptr_t address) {
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    uintptr_t start = 0, end = 0;
    char dash = 0;
    if (std::istringstream range(line); range >> std::hex >> start >> dash >> end && dash == '-') {
      inside = start <= address && address < end;
    } else if (inside && line.starts_with("AnonHugePages:")) {
      return std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
  }
  return -1;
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

// Even after the general heap has grown over pages that were written and freed, every new block is
// a whole huge page of its own, which the system backs as one as soon as it is written.
TEST(ObjectPool, ANewBlockIsOneHugePage) {
  if (!ObjectPool::Pools() || !SystemGivesHugePages()) GTEST_SKIP() << "no pool or no huge pages";
  // Freeing a large piece makes the C library serve the next ones from its heap, and this leaves
  // the heap's free end written, enough for several blocks.
  void* volatile large = std::malloc(16 << 20);
  std::free(large);
  std::vector<void*> scratch;
  for (int i = 0; i < 160; ++i)
    std::memset(scratch.emplace_back(std::malloc(64 << 10)), 1, 64 << 10);
  for (void* piece : scratch) std::free(piece);

  // Pieces of the largest size until three huge pages are wholly ours: those are whole blocks,
  // however many pieces of that size were free before, and wherever they lay.
  constexpr size_t kPerPage = kHugePage / ObjectPool::kLargest;
  std::vector<void*> pieces;
  std::map<uintptr_t, size_t> taken;
  std::vector<uintptr_t> whole;
  while (whole.size() < 3 && pieces.size() < 64 * kPerPage) {
    const uintptr_t page =
        HugePageOf(pieces.emplace_back(ObjectPool::Allocate(ObjectPool::kLargest)));
    if (++taken[page] == kPerPage) whole.push_back(page);
  }
  ASSERT_EQ(whole.size(), 3u);
  for (void* piece : pieces) std::memset(piece, 1, ObjectPool::kLargest);
  for (const uintptr_t page : whole) {
    EXPECT_EQ(HugeKilobytesAround(page), long{kHugePage >> 10}) << std::hex << page;
  }
  for (void* piece : pieces) ObjectPool::Free(piece, ObjectPool::kLargest);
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
