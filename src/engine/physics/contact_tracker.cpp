/*
 * Finds which triggers overlap other colliders and tells the components on both nodes. Step saves
 * the last step's keys, lists bounds by left edge in m_Entries, sweeps each two layers that meet
 * into m_Overlaps, and only then calls back, so that no callback can disturb a sweep. A key that
 * was there in the last step means a contact that goes on; any other has just begun.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

// The older serial fills the upper 32 bits, so keys sort by the older collider and then by the
// newer: serials 2 and 9 come before 3 and 4. Leaving the world and returning brings a new serial,
// so the overlap then counts as begun again.
uint64_t ContactTracker::KeyOf(const Collider& older, const Collider& newer) {
  return uint64_t{older.m_Serial} << 32 | newer.m_Serial;
}

void ContactTracker::Step(std::span<const ColliderLayer> layers) {
  m_EarlierKeys.clear();
  // The overlaps were sorted in the last step, so these keys are already in the order that the
  // binary search needs.
  for (const Overlap& overlap : m_Overlaps) m_EarlierKeys.push_back(overlap.key);
  m_Overlaps.clear();
  FindOverlaps(layers);
  std::ranges::sort(m_Overlaps, {}, &Overlap::key);

  // The callbacks may do anything, but nothing is freed before the frame's end.
  for (const Overlap& overlap : m_Overlaps) {
    const bool began = !std::ranges::binary_search(m_EarlierKeys, overlap.key);
    Notify(overlap, *overlap.older, *overlap.newer, began);
    Notify(overlap, *overlap.newer, *overlap.older, began);
  }
}

void ContactTracker::FindOverlaps(std::span<const ColliderLayer> layers) {
  LayerMask listed = 0;
  const auto entriesOf = [&](size_t layer) -> std::span<const Entry> {
    std::vector<Entry>& entries = m_Entries[layer];
    if (listed >> layer & 1) return entries;
    listed |= LayerMask{1} << layer;
    entries.clear();
    for (Collider* collider : layers[layer].colliders.Items()) {
      if (!collider) continue;
      const Bounds bounds = collider->WorldShape().GetBounds();
      // A position that is not a number would break the sorting.
      if (!std::isnan(bounds.min.x)) entries.push_back({bounds, collider});
    }
    std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.bounds.min.x; });
    return entries;
  };

  for (size_t a = 0; a < layers.size(); ++a) {
    if (layers[a].colliders.Count() == 0) continue;
    for (size_t b = a; b < layers.size(); ++b) {
      if (!(layers[a].meets >> b & 1) || layers[b].colliders.Count() == 0) continue;
      if (!layers[a].HasTriggers() && !layers[b].HasTriggers()) continue;
      if (a == b) {
        SweepWithin(entriesOf(a));
      } else {
        SweepBetween(entriesOf(a), entriesOf(b));
      }
    }
  }
}

void ContactTracker::SweepWithin(std::span<const Entry> entries) {
  for (size_t i = 0; i < entries.size(); ++i) TestAgainst(entries[i], entries.subspan(i + 1));
}

// The front entry that lies further left is tested against the other list and then dropped, so no
// pair comes up twice. With left edges 0 and 4 in a and 1 in b, 0 meets 1, and then 1 meets 4.
void ContactTracker::SweepBetween(std::span<const Entry> a, std::span<const Entry> b) {
  while (!a.empty() && !b.empty()) {
    if (b.front().bounds.min.x < a.front().bounds.min.x) std::swap(a, b);
    TestAgainst(a.front(), b);
    a = a.subspan(1);
  }
}

void ContactTracker::TestAgainst(const Entry& entry, std::span<const Entry> furtherRight) {
  const Bounds bounds = entry.bounds;
  for (const Entry& other : furtherRight) {
    if (other.bounds.min.x > bounds.max.x) return;
    if (std::max(bounds.min.y, other.bounds.min.y) > std::min(bounds.max.y, other.bounds.max.y)) {
      continue;
    }
    Collider *a = entry.collider, *b = other.collider;
    if (a->Kind() != ColliderKind::Trigger && b->Kind() != ColliderKind::Trigger) continue;
    if (a->m_Serial > b->m_Serial) std::swap(a, b);
    // The stored shapes are up to date, since entriesOf called WorldShape on both in this step.
    if (Overlaps(a->m_World, b->m_World) && a->MayMeet(*b)) {
      m_Overlaps.push_back({a, b, KeyOf(*a, *b)});
    }
  }
}

// A collider out of the world has serial 0, and a new one on its return, so even one that a
// callback switched off and on again fails the key comparison.
bool ContactTracker::StillHolds(const Overlap& overlap) {
  return overlap.older->IsRunning() && overlap.newer->IsRunning() &&
         KeyOf(*overlap.older, *overlap.newer) == overlap.key;
}

void ContactTracker::Notify(const Overlap& overlap, Collider& own, Collider& other, bool began) {
  const auto& components = own.GetNode().Components();
  // By index, since a callback may add components.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (!began && !component.WantsContactStay()) continue;
    if (!component.EnsureStarted()) continue;
    if (!StillHolds(overlap)) return;
    Guarded([&] { began ? component.OnContact(other) : component.OnContactStay(other); });
  }
}

}  // namespace engine
