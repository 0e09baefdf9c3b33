#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Where nodes, components and the records that handles check are kept. A frame visits all of them,
// so they are packed side by side in large blocks that the system may back with huge pages: what a
// template makes together lies together, no allocator header sits between them, and a big scene
// needs few address translations. A freed piece is reused by the next of its size; the blocks are
// kept for the life of the process. Everything is made and freed on the game's thread.
//
// A sanitizing build hands every piece to the general allocator, which then still catches a use
// after free.
class ObjectPool {
 public:
  static void* Allocate(size_t size);
  static void Free(void* piece, size_t size) noexcept;

  // Bytes handed out and not yet freed, pooled or not, for tests and leak hunts.
  static size_t InUse();
  // False in a sanitizing build.
  static bool Pools();

  // Sizes above this go to the general allocator.
  static constexpr size_t kLargest = 1024;
};

// Lets a container of an object keep its items beside the object.
template <class T>
struct PoolAllocator {
  using value_type = T;
  static_assert(alignof(T) <= alignof(std::max_align_t));

  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(ObjectPool::Allocate(count * sizeof(T))); }
  void deallocate(T* items, size_t count) noexcept { ObjectPool::Free(items, count * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

template <class T>
using PoolVector = std::vector<T, PoolAllocator<T>>;

}  // namespace engine
