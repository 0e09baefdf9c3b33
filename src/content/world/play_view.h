#pragma once

#include "content/player/player_parts.h"
#include "content/world/arena_plan.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace ringfall {

// What the camera follows in place of the player. In play it holds the whole arena in view, from
// the floor up to above the highest points where enemies appear, and from wall to wall with room
// beyond for the rings of a robot that stands against one. It keeps that clear of the interface
// along the top and of the controls along the bottom as far as it can. The lens widens for
// screens that the arena would not fill at the usual distance. Nearer views, such as the home
// view, follow the player as they are, and a view on its way between the two blends them.
class PlayView : public Component {
 public:
  // Out to the rings of a robot against either wall, and a little beyond.
  static constexpr float kSeenHalfWidth = Arena::kHalfWidth - kPlayerHalfWidth + kRingsReach + 0.2f;
  // Whatever must be seen in play.
  static constexpr Bounds kSeen{{-kSeenHalfWidth, -2.3f}, {kSeenHalfWidth, 10.6f}};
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
