#pragma once

#include "battle/zones/scene_laser_clock.h"
#include "foundation/common.h"

namespace engine {
class Rectangle;
}

namespace ringfall {

// The rectangle of a hold round. Its gauge fills while the player is inside and slowly sinks
// otherwise.
class HoldAreaCtrl : public Component {
 public:
  // Set on the template.
  Handle<Rectangle> Area, AreaOutline;

  // With the gauge and whether the player is inside; not raised while an empty gauge stays empty.
  Event<const SkillProp&, bool> OnHolderProgess;

  virtual void SetState(Vec2 size, float holdtime);
  void OnFrame() override;

 private:
  SkillProp m_HoldCountDown;
  SceneLaserClock m_SceneLasers;
  Vec2 m_Center, m_Size;
  bool m_OnArea = false;
};

}  // namespace ringfall
