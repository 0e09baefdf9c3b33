#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/time/tween.h"

// Ready-made tweens. The node that moves owns its tween, so node.KillTweens() ends them all.
namespace engine {

Tween MoveTo(Node& node, Vec3 position, float seconds);
Tween MoveLocalTo(Node& node, Vec3 localPosition, float seconds);
// These two leave the other coordinates to whoever else moves them.
Tween MoveYTo(Node& node, float y, float seconds);
Tween MoveLocalXTo(Node& node, float localX, float seconds);

// From the node's position through the points, on straight lines and at an even pace.
Tween MoveAlong(Node& node, std::vector<Vec3> points, float seconds);
Tween MoveLocalAlong(Node& node, std::vector<Vec3> localPoints, float seconds);

// The short way round.
Tween TurnTo(Node& node, const Quat& rotation, float seconds);
Tween TurnLocalTo(Node& node, const Quat& localRotation, float seconds);
// About z through the whole angle, which may be several turns.
Tween SpinBy(Node& node, float degrees, float seconds);

Tween ScaleTo(Node& node, Vec3 scale, float seconds);
inline Tween ScaleTo(Node& node, float scale, float seconds) {
  return ScaleTo(node, Vec3::All(scale), seconds);
}

// Jolts back and forth about the starting value and ends on it.
struct Shake {
  float seconds = 0;
  float strength = 1;
  float vibrato = 10;     // jolts a second
  float randomness = 90;  // degrees by which a jolt may stray from straight back
  bool fadeOut = true;
};
Tween ShakePosition(Node& node, const Shake& shake);
Tween ShakeScale(Node& node, const Shake& shake);

// Reveals ASCII `text` from the left, showing random digits in the places still to come.
Tween ScrambleDigits(const Object& owner, std::function<void(std::string)> show, std::string text,
                     float seconds);

}  // namespace engine
