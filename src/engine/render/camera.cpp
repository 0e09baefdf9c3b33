/*
 * Maps points between world and screen, finds the scene's cameras and moves the rig that follows a
 * target. Both directions of the mapping go through GetProjection, which works from the current
 * node position, screen size and kind of camera. A shake starts in ImpulseSource::Fire, is handed
 * to Jolt on the rig found from the world camera's node, and fades over the later calls of
 * OnLateFrame.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/restart.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// A rig closes nine tenths of the distance to its target within its lag.
constexpr float kLeftAfterLag = 0.1f;
// Radians a second along x and y; unrelated, so that a shake never settles into a line.
constexpr Vec2 kShakePace{71, 97};

struct Screen {
  Vec2 size{1280, 720};
} g_Screen;
const ResetOnRestart kReset{g_Screen};

struct KnownCameras : Service {
  Handle<Camera> world, interface;
};

float CatchUp(float from, float to, float lag) {
  return lag > 0 ? Lerp(to, from, std::pow(kLeftAfterLag, Clock::Delta() / lag)) : to;
}

}  // namespace

Vec2 ScreenSize() { return g_Screen.size; }

void SetScreenSize(Vec2 pixels) {
  g_Screen.size = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
}

Camera* Camera::Find(Kind kind) {
  auto& cameras = Scene::Current().GetService<KnownCameras>();
  Handle<Camera>& known = kind == Kind::World ? cameras.world : cameras.interface;
  if (known) return known.Get();
  for (Camera* camera : Scene::Current().Root().GetAllBelow<Camera>()) {
    if (camera->m_Kind == kind) return (known = camera).Get();
  }
  return nullptr;
}

Camera& Camera::Main() {
  if (Camera* camera = Find(Kind::World)) return *camera;
  throw std::logic_error("the scene has no world camera");
}

Projection Camera::GetProjection() const {
  const bool perspective = m_Kind == Kind::World;
  // At 60 degrees the view is 1.155 units high at a depth of 1, so 720 pixels give a zoom of about
  // 624.
  const float height = perspective ? 2 * std::tan(fieldOfView * kDegToRad / 2) : viewHeight;
  return {GetNode().Position(), ScreenSize() / 2, ScreenSize().y / height, perspective};
}

Vec2 Camera::WorldToScreen(Vec3 point) const { return GetProjection().ToScreen(point); }

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
  const Projection view = GetProjection();
  const float unitsPerPixel = (view.perspective ? depth : 1) / view.zoom;
  return view.eye + Vec3((point - view.screenCenter) * unitsPerPixel, depth);
}

float FollowRig::ShakeStrength() const {
  return m_JoltLeft > 0 ? m_JoltStrength * m_JoltLeft / m_JoltSeconds : 0;
}

void FollowRig::Jolt(float strength, float seconds) {
  // A jolt weaker than what is left of the current one is ignored. Halfway through a jolt of 0.4
  // the limit is 0.2.
  if (seconds <= 0 || strength < ShakeStrength()) return;
  m_JoltStrength = strength;
  m_JoltSeconds = m_JoltLeft = seconds;
}

void FollowRig::OnLateFrame() {
  if (target) {
    const Vec3 goal = target->DrawnPosition();
    const Vec3 from = m_Focus.value_or(goal);
    m_Focus = {CatchUp(from.x, goal.x, lag.x), CatchUp(from.y, goal.y, lag.y), goal.z};
  }
  // Without a focus the node's own position is the base, so the last shake must come off first or
  // the shakes would add up.
  const Vec3 steady = m_Focus ? *m_Focus + offset : GetNode().Position() - m_Shake;

  m_JoltLeft = std::max(m_JoltLeft - Clock::Delta(), 0.f);
  const Vec2 phase = kShakePace * (m_JoltSeconds - m_JoltLeft);
  m_Shake = Vec3(std::sin(phase.x), std::sin(phase.y)) * ShakeStrength();
  GetNode().Place(steady + m_Shake);
}

void ImpulseSource::Fire() const {
  const Camera* camera = Camera::Find(Camera::Kind::World);
  if (!camera) return;
  if (auto* rig = camera->GetNode().TryGetAbove<FollowRig>()) rig->Jolt(strength, seconds);
}

}  // namespace engine
