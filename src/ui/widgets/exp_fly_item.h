#pragma once

#include "engine/animation/clip_player.h"
#include "engine/time/tween.h"
#include "foundation/common.h"

namespace ringfall {

// A skill point in flight: to the counter when it is earned, or from there to the card that it
// would pay for. Positions are in the space of UIMgr::ItemFlyForm.
class ExpFlyItem : public Component {
 public:
  // Set by the template.
  Handle<ClipPlayer> m_Anim;
  // Marks a cost of two points.
  Handle<Node> m_X2Obj;

  // Stays where it lands.
  void FlyTo(Vec2 pos);
  // Appears in the middle of the screen, flies to `pos` and is gone.
  Task AsynFlyTo(Vec2 pos);
  void SetX2Act(bool b) { m_X2Obj->SetActive(b); }

 private:
  void StartFlight(Vec2 pos, float seconds);

  Tween m_Flight;
};

}  // namespace ringfall
