#pragma once

#include "battle/zones/scene_laser_clock.h"
#include "foundation/common.h"

namespace engine {
class Disc;
class Line;
}  // namespace engine

namespace ringfall {

// The circle of a push round. It moves toward its end point while the player is inside and drifts
// back toward its start otherwise.
class TransferAreaCtrl : public Component {
 public:
  // Set on the template. The holder carries the circle, while the zone's own node marks the start.
  Handle<Disc> m_CArea, m_CAreaOutline;
  Handle<Node> m_AreaHolder;
  Handle<Line> m_TransferLine;

  // With the distance left, the full distance and whether the player is inside.
  Event<float, float, bool> OnHolderProgess;

  Vec3 EndPos() const { return m_EndPos; }

  // `size` is the radius.
  virtual void SetState(float size, Vec3 endPos, float moveSpeed);
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  SceneLaserClock m_SceneLasers;
  Vec3 m_StartPos, m_EndPos, m_MoveDir;
  float m_MoveSpeed = 0;
  float m_RSize = 0;
  float m_MaxDist = 0;
  float m_CurDist = 0;
  bool m_OnArea = false;
};

}  // namespace ringfall
