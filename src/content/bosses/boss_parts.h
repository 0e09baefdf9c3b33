#pragma once

#include "content/look.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

// What the templates of both bosses are assembled from.
namespace ringfall {

// Behind the platforms, which must stay readable to a player who is dodging.
inline constexpr int kBossWarningOrder = Order::kHazard;
inline constexpr int kBossGunOrder = Order::kBoss + 10;
inline constexpr int kBossShieldOrder = Order::kBoss + 20;

void BuildFlyBoss(Node& boss);
void BuildJumpBoss(Node& boss);

// Puts the boss on its layer with a trigger of this radius, and adds the sparks and "SprHolder".
// Returns the node that the boss's art goes on.
Node& AddBossFrame(Node& boss, float radius);
// One of a pair: `side` is 1 for the right one and -1 for the left one, which is mirrored.
// `position` is that of the right one.
Node& AddSidePart(Node& parent, float side, std::string_view picture, int order, Vec2 position);
// "GunR" or "GunL", with its clip and a muzzle at each of the points. The right one rests at
// `angle`. The barrel lies along the middle of its muzzles, which need not pass through the pivot.
Node& AddBossGun(Node& boss, float side, std::string_view picture, Vec2 position, float angle,
                 std::initializer_list<Vec2> muzzles);
// "ShieldRender", and what shows the shield's state. The boss's controller must be there already.
void AddBossShield(Node& boss, float radius);
// "DeadAnim", and the flash on every hit. `art` is what AddBossFrame returned, and both guns must
// be there already.
void AddBossDeath(Node& boss, Node& art, Color color);

// "RushHint": a lane of danger that runs from `from` to `to` along its up axis, with arrows that
// flow toward `to`. It turns white after `aimSeconds` and is gone after `seconds`.
struct WarningLane {
  float from, to, width;
  float aimSeconds, seconds;
};
Node& AddWarningLane(Node& boss, const WarningLane& lane);

// "LandingMark": shows where the jumping boss will come down. Its controller must be there already.
void AddLandingMark(Node& boss, float radius, float feetWidth);

// Turns the node steadily, in a clip of its own that plays whenever the node is shown.
void AddSpin(Node& node, float secondsPerTurn, float sense = 1);

}  // namespace ringfall
