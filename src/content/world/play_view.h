#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace ringfall {

// What the camera follows in place of the player. In play it holds the whole arena in view, from
// the floor up to above the highest points where enemies appear, and keeps that clear of the
// interface along the top and of the controls along the bottom as far as it can. The lens
// widens for screens that the arena would not fill at the usual distance. Nearer views, such as
// the home view, follow the player as they are, and a view on its way between the two blends
// them.
class PlayView : public Component {
 public:
  // Whatever must be seen in play.
  static constexpr Bounds kSeen{{-15.3f, -2.3f}, {15.3f, 10.6f}};
  // The shares of the screen's height that the interface takes at the top and the controls at
  // the bottom.
  static constexpr float kTopShare = 0.22f, kBottomShare = 0.1f;
  static constexpr float kNarrowestLens = 60;

  PlayView(Node& player, FollowRig& rig) : m_Player(player), m_Rig(rig) {}

  void OnFrame() override;

 private:
  Handle<Node> m_Player;
  Handle<FollowRig> m_Rig;
};

}  // namespace ringfall
