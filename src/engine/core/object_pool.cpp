#include "engine/core/object_pool.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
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

// Each block is a mapping of its own, aligned to a huge page and marked for one before anything
// touches it. Taken from the C library, a block would come from its heap once a large piece has
// been freed, on pages written before: those stay small pages, or are merged late and at a time
// that differs from run to run, so the same frame would cost more in some runs than in others.
void NewBlock(State& pool) {
  const size_t mapped = 2 * kBlockBytes;  // enough to start at a boundary
  void* area = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) throw std::bad_alloc();
  char* const start = static_cast<char*>(area);
  const size_t lead = -reinterpret_cast<uintptr_t>(start) & (kBlockBytes - 1);
  char* const block = start + lead;
  if (lead > 0) munmap(start, lead);
  munmap(block + kBlockBytes, mapped - lead - kBlockBytes);
  // Only advice: where the system has no huge pages, the block works as it is.
  madvise(block, kBlockBytes, MADV_HUGEPAGE);
  pool.next = block;
  pool.end = block + kBlockBytes;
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
