#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

// The colliders of one layer, in the order in which they entered the world, with gaps where some
// have left since the last physics step.
struct ColliderLayer {
  LayerMask meets = 0;
  GappedList<Collider, &Collider::m_Place> colliders;
  GappedList<Collider, &Collider::m_SolidPlace> solids;  // those that are no triggers

  bool HasTriggers() const { return colliders.Count() > solids.Count(); }
};

// Finds the trigger overlaps of each physics step and reports them, oldest colliders first. It
// sweeps along x over each two layers that meet, so a layer that is only ever queried costs
// nothing.
class ContactTracker {
 public:
  void Step(std::span<const ColliderLayer> layers);

 private:
  struct Entry {
    Bounds bounds;
    Collider* collider;
  };
  // The two serial numbers name an overlap from one step to the next.
  struct Overlap {
    Collider *older, *newer;
    uint64_t key;
  };

  static uint64_t KeyOf(const Collider& older, const Collider& newer);
  static bool StillHolds(const Overlap& overlap);
  static void Notify(const Overlap& overlap, Collider& own, Collider& other, bool began);

  void FindOverlaps(std::span<const ColliderLayer> layers);
  void SweepWithin(std::span<const Entry> entries);
  void SweepBetween(std::span<const Entry> a, std::span<const Entry> b);
  void TestAgainst(const Entry& entry, std::span<const Entry> furtherRight);

  std::array<std::vector<Entry>, kMaxLayers> m_Entries;  // by left edge
  std::vector<Overlap> m_Overlaps;
  std::vector<uint64_t> m_EarlierKeys;  // sorted
};

}  // namespace engine
