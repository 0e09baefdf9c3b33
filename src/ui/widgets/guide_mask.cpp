/*
 * Cuts a hole in a dark mesh and takes the touches that fall outside it. Play(target) lays the
 * frame over the target, and the Play without arguments then makes that frame the hole. After
 * that, each late frame moves the frame along with its source, and RefreshView has the mesh
 * rebuilt whenever the hole's bounds have changed.
 */
#include "ui/widgets/guide_mask.h"

#include "engine/render/camera.h"
#include "engine/time/tweens.h"
#include "ui/widgets/world_frame.h"

namespace ringfall {
namespace {

constexpr float kPulseSeconds = 0.6f;

}  // namespace

void GuideMask::OnEnable() {
  Node& frame = _targetArea->GetNode();
  // A pulse that was killed halfway leaves its scale behind, so the new one starts again from 1.
  frame.SetLocalScale(1);
  frame.KillTweens();
  ScaleTo(frame, kPulseScale, kPulseSeconds).WithEase(Ease::Linear).WithLoops(kForever, Loop::Yoyo);
}

Task GuideMask::Play(Handle<UiRect> target) {
  // With no target the mask takes every touch during the wait, and with no source OnLateFrame
  // can't move the frame back over the old one.
  m_Source = _target = nullptr;
  _targetArea->GetNode().SetActive(false);
  co_await Frames(2);
  m_Source = target;
  CoverSource();
  Play();
}

void GuideMask::CoverSource() {
  // A target over the world moves wherever the camera takes what it points at.
  if (auto* world = m_Source->GetNode().TryGet<WorldFrame>()) world->Place();
  const Bounds bounds = m_Source->BoundsIn(GetNode());
  _targetArea->SetSizeDelta(bounds.Size()).SetAnchoredPosition(bounds.Center());
}

void GuideMask::Play() {
  Node& frame = _targetArea->GetNode();
  const Camera& camera = Camera::Main();
  Vec2 local;
  if (!Rect().ScreenToLocal(camera.WorldToScreen(frame.Position()), camera, local)) return Close();
  frame.SetLocalPosition(Vec3(local));
  frame.SetActive(true);
  _target = _targetArea;
  RefreshView();
}

void GuideMask::OnLateFrame() {
  if (m_Source) CoverSource();
  RefreshView();
}

void GuideMask::RefreshView() {
  const bool open = _target && _target->GetNode().IsActive();
  const Bounds hole = open ? _target->BoundsIn(GetNode()) : Bounds{};
  if (NearlyEqual(hole.min, _targetMin) && NearlyEqual(hole.max, _targetMax)) return;
  _targetMin = hole.min;
  _targetMax = hole.max;
  MarkMeshChanged();
}

void GuideMask::Close() {
  GetNode().SetActive(false);
  _targetArea->GetNode().KillTweens();
}

bool GuideMask::IsRaycastLocationValid(Vec2 sp, const Camera& cam) const {
  return !IsTouchedGuideArea(sp, cam);
}

bool GuideMask::IsTouchedGuideArea(Vec2 sp, const Camera& cam) const {
  return _target && _targetArea->ContainsScreenPoint(sp, cam);
}

// Four quads: below, right of, above and left of the hole.
void GuideMask::FillMesh(Mesh& mesh) {
  const Vec2 half = Rect().Size() / 2;
  // A hole that reached past the screen's edge would fold the quads over each other.
  const auto within = [half](Vec2 p) {
    return Vec2{Clamp(p.x, -half.x, half.x), Clamp(p.y, -half.y, half.y)};
  };
  // For a half width of 100, a hole edge at 120 becomes 100, which leaves the right quad no width.
  // Where min equals max, the quads meet in one point and cover everything.
  const Vec2 min = within(_targetMin), max = within(_targetMax);
  const Vec2 corners[] = {-half, min,  {max.x, min.y}, {half.x, -half.y},
                          max,   half, {min.x, max.y}, {-half.x, half.y}};
  for (int i : {0, 1, 2, 2, 3, 0, 3, 2, 4, 4, 5, 3, 6, 7, 5, 5, 4, 6, 7, 6, 1, 1, 0, 7}) {
    mesh.vertices.push_back({Vec3(corners[i]), color});
  }
}

}  // namespace ringfall
