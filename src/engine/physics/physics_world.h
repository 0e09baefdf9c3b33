#pragma once

#include <array>
#include <bit>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/obstacles.h"
#include "engine/scene/scene.h"

namespace engine {

// The scene's running bodies and colliders, behind Body, Collider and the Physics functions. The
// nodes hold the only copy of every position. Bodies neither turn, bounce nor push each other, so
// a step is one slide for each, the same that moves them from code, followed by the contacts.
class PhysicsWorld : public Service {
 public:
  static PhysicsWorld& Current() { return Scene::Current().GetService<PhysicsWorld>(); }

  void SetGravity(float gravity) { m_Gravity = gravity; }
  void LetLayersMeet(int a, int b);
  LayerMask LayersMeeting(int layer) const { return m_Layers[layer].meets; }
  static void Ignore(Collider& collider, Collider& other, bool ignore);

  void Add(Body& body) { m_Bodies.Add(body); }
  void Remove(Body& body) {
    if (m_Bodies.Holds(body)) m_Bodies.Remove(body);
  }
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void RefreshKind(Collider& collider);

  // The offset by which the body really moves when it is sent on its way, which begins with
  // getting out of whatever it is in. `velocity` loses the part that runs into an obstacle.
  Vec2 Slide(const Body& body, Vec2 way, Vec2& velocity);

  // The first running collider on those layers whose bounds touch the area's and that `accept`s.
  template <class Accept>
  Collider* Find(const Shape& area, LayerMask layers, Accept accept) const {
    for (; layers != 0; layers &= layers - 1) {
      for (Collider* collider : m_Layers[std::countr_zero(layers)].colliders.Items()) {
        if (!collider || !BoundsWithin(area, collider->WorldShape()) || !collider->IsRunning()) {
          continue;
        }
        if (accept(*collider)) return collider;
      }
    }
    return nullptr;
  }

  void OnPhysicsSolve() override;

 private:
  void GatherObstacles(const Body& body, Vec2 offset, float reach);

  float m_Gravity = 9.81f;
  std::array<ColliderLayer, kMaxLayers> m_Layers;
  GappedList<Body, &Body::m_Place> m_Bodies;
  uint32_t m_LastSerial = 0;
  Obstacles m_Obstacles;
  ContactTracker m_Contacts;
};

}  // namespace engine
