#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace engine {

// The drawing surface's size in pixels. Screen points count from its lower left corner.
Vec2 ScreenSize();
void SetScreenSize(Vec2 pixels);

// Looks along +z from its node. The world camera has perspective and draws everything that is not
// below an interface camera; that one has none, and draws its own subtree on top.
class Camera : public Component {
 public:
  enum class Kind { World, Interface };

  explicit Camera(Kind kind) : m_Kind(kind) {}
  // The scene's world camera; throws when there is none.
  static Camera& Main();

  Kind GetKind() const { return m_Kind; }

  // The world camera's vertical angle and backdrop colour.
  float fieldOfView = 60;
  Color background{0, 0, 0};
  // The world units that an interface camera shows from bottom to top.
  float viewHeight = 15;

  Vec2 WorldToScreen(Vec3 point) const;
  // The point seen there that lies `depth` in front of the camera.
  Vec3 ScreenToWorld(Vec2 point, float depth) const;

 private:
  Kind m_Kind;
};

// Moves its node smoothly after the drawn position of a target, at an offset, and shakes it.
class FollowRig : public Component {
 public:
  Handle<Node> target;
  // Changing it takes effect at once, without lag.
  Vec3 offset;
  // Roughly the seconds it takes to catch up with the target along x and y.
  Vec2 lag{0.15f, 0.3f};

  void Jolt(float strength, float seconds);
};

// Shakes the main camera's rig, in game time.
class ImpulseSource : public Component {
 public:
  float strength = 0.3f;
  float seconds = 0.3f;

  void Fire() const;
};

}  // namespace engine
