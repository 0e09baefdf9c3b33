#pragma once

#include "engine/canvas/graphics.h"
#include "foundation/common.h"

namespace ringfall {

// Darkens the screen but for a hole around the tutorial's target, and takes every touch outside it.
class GuideMask : public MeshGraphic, public RaycastFilter {
 public:
  // The frame swells to this and back, endlessly.
  static constexpr float kPulseScale = 1.1f;

  // Set by the scene: the hole's pulsing frame, a child of the mask.
  Handle<UiRect> _targetArea;

  explicit GuideMask(Color color) : MeshGraphic(color) { blocksTouches = true; }

  // Closes the hole, and opens it around `target` once that has had two frames to appear.
  Task Play(Handle<UiRect> target);
  // Opens the hole where the frame is.
  void Play();
  void RefreshView();
  void Close();

  bool IsRaycastLocationValid(Vec2 sp, const Camera& cam) const override;
  bool IsTouchedGuideArea(Vec2 sp, const Camera& cam) const;

  void OnEnable() override;
  void OnLateFrame() override;

 protected:
  void FillMesh(Mesh& mesh) override;

 private:
  void CoverSource();

  // What the frame lies over. It keeps up with that, which may still be sliding into its place.
  Handle<UiRect> m_Source;
  Handle<UiRect> _target;
  Vec2 _targetMin, _targetMax;
};

}  // namespace ringfall
