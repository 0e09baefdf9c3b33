#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace engine {

// The drawing surface's size in pixels. Screen points count from its lower left corner.
Vec2 ScreenSize();
void SetScreenSize(Vec2 pixels);

// How a camera maps the world onto the screen at one moment.
struct Projection {
  Vec3 eye;
  Vec2 screenCenter;
  // Pixels for each unit; with perspective, at a depth of 1.
  float zoom = 1;
  bool perspective = false;

  // Whatever is nearer than this to a perspective camera, or behind it, is not seen.
  static constexpr float kNearest = 0.1f;

  bool Sees(float z) const { return !perspective || z - eye.z >= kNearest; }
  float PixelsPerUnit(float z) const {
    return !perspective ? zoom : zoom / (Sees(z) ? z - eye.z : kNearest);
  }
  Vec2 ToScreen(Vec3 point) const {
    return screenCenter + (point - eye).XY() * PixelsPerUnit(point.z);
  }
};

// Looks along +z from its node. The world camera has perspective and draws everything that is not
// below an interface camera; that one has none, and draws its own subtree on top.
class Camera : public Component {
 public:
  enum class Kind { World, Interface };

  explicit Camera(Kind kind) : m_Kind(kind) {}
  // The scene's world camera; throws when there is none.
  static Camera& Main();
  // The scene's first camera of that kind, or null.
  static Camera* Find(Kind kind);

  Kind GetKind() const { return m_Kind; }

  // The world camera's vertical angle and backdrop colour.
  float fieldOfView = 60;
  Color background{0, 0, 0};
  // The world units that an interface camera shows from bottom to top.
  float viewHeight = 15;

  Vec2 WorldToScreen(Vec3 point) const;
  // The point seen there that lies `depth` in front of the camera.
  Vec3 ScreenToWorld(Vec2 point, float depth) const;
  Projection GetProjection() const;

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

  void OnLateFrame() override;

 private:
  float ShakeStrength() const;

  // The point that the offset counts from; none before the first frame with a target.
  std::optional<Vec3> m_Focus;
  Vec3 m_Shake;
  float m_JoltStrength = 0;
  float m_JoltSeconds = 0;
  float m_JoltLeft = 0;
};

// Shakes the main camera's rig, in game time.
class ImpulseSource : public Component {
 public:
  float strength = 0.3f;
  float seconds = 0.3f;

  void Fire() const;
};

}  // namespace engine
