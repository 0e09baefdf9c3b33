#include "engine/core/object_pool.h"

#include <sys/mman.h>

#include <array>
#include <cstdlib>
#include <new>
#include <utility>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kGrain = alignof(std::max_align_t);
constexpr size_t kSizes = ObjectPool::kLargest / kGrain;
// One huge page.
constexpr size_t kBlockBytes = size_t{2} << 20;

struct FreePiece {
  FreePiece* next;
};

struct State {
  std::array<FreePiece*, kSizes> free{};
  char* next = nullptr;  // the unused rest of the newest block
  char* end = nullptr;
  size_t inUse = 0;
};

State& Pool() {
  // Never destroyed: objects of static lifetime may be freed after everything else.
  static State* state = new State;
  return *state;
}

size_t SizeClass(size_t size) { return (size + kGrain - 1) / kGrain - (size > 0); }

void NewBlock(State& pool) {
  void* block = std::aligned_alloc(kBlockBytes, kBlockBytes);
  if (!block) throw std::bad_alloc();
  // Only advice: where the system has no huge pages, the block works as it is.
  madvise(block, kBlockBytes, MADV_HUGEPAGE);
  pool.next = static_cast<char*>(block);
  pool.end = pool.next + kBlockBytes;
}

}  // namespace

void* ObjectPool::Allocate(size_t size) {
  State& pool = Pool();
  const size_t sizeClass = SizeClass(size);
  const size_t bytes = (sizeClass + 1) * kGrain;
  if (!kPooled || size > kLargest) {
    void* piece = ::operator new(size);
    pool.inUse += size;
    return piece;
  }
  if (static_cast<size_t>(pool.end - pool.next) < bytes && !pool.free[sizeClass]) {
    NewBlock(pool);  // what is left of the last block stays unused
  }
  pool.inUse += bytes;
  if (FreePiece* piece = pool.free[sizeClass]) {
    pool.free[sizeClass] = piece->next;
    return piece;
  }
  return std::exchange(pool.next, pool.next + bytes);
}

void ObjectPool::Free(void* piece, size_t size) noexcept {
  if (!piece) return;
  State& pool = Pool();
  if (!kPooled || size > kLargest) {
    pool.inUse -= size;
    return ::operator delete(piece, size);
  }
  const size_t sizeClass = SizeClass(size);
  pool.inUse -= (sizeClass + 1) * kGrain;
  pool.free[sizeClass] = new (piece) FreePiece{pool.free[sizeClass]};
}

bool ObjectPool::Pools() { return kPooled; }

size_t ObjectPool::InUse() { return Pool().inUse; }

}  // namespace engine
