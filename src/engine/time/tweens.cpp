/*
 * Builds tweens that move a node's position, rotation or scale, and one that scrambles text. Most
 * pass a getter and setter to a shared helper, which so serves world and local values alike. Node
 * tweens read their start value when they first show, and hold a plain reference to the node,
 * which is also the owner that ends them.
 */
#include "engine/time/tweens.h"

#include <algorithm>

#include "engine/core/random.h"

namespace engine {
namespace {

using Getter = Vec3 (Node::*)() const;
using Setter = void (Node::*)(Vec3);

Tween TweenVector(Node& node, Getter get, Setter set, Vec3 to, float seconds) {
  return TweenValue(
      node, [&node, get] { return (node.*get)(); }, [&node, set](Vec3 v) { (node.*set)(v); }, to,
      seconds);
}

Tween TweenCoordinate(Node& node, Getter get, Setter set, float Vec3::*axis, float to,
                      float seconds) {
  const auto read = [&node, get, axis] { return (node.*get)().*axis; };
  const auto write = [&node, get, set, axis](float value) {
    // Read afresh for each write, so that something else can move the other axes meanwhile.
    Vec3 v = (node.*get)();
    v.*axis = value;
    (node.*set)(v);
  };
  return TweenValue(node, read, write, to, seconds);
}

// Walks the segments, using up `distance`: with lengths 3 and 4, a distance of 5 leaves 2 and
// lands halfway along the second. A segment of length zero is passed over, so nothing is divided
// by zero. Needs at least one point.
Vec3 PointAlong(const std::vector<Vec3>& points, float distance) {
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = Distance(points[i - 1], points[i]);
    if (distance < length) return Lerp(points[i - 1], points[i], distance / length);
    distance -= length;
  }
  return points.back();
}

Tween TweenPath(Node& node, Getter get, Setter set, std::vector<Vec3> path, float seconds) {
  return Tween::Start(node, seconds, [&node, get, set, points = std::move(path)]() mutable {
    points.insert(points.begin(), (node.*get)());
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    // The end sets the last point itself, free of rounding, and an ease that overshoots stays on
    // the path.
    return [&node, set, points = std::move(points), length](float t) {
      (node.*set)(t >= 1 ? points.back() : PointAlong(points, Clamp01(t) * length));
    };
  });
}

std::vector<Vec3> Jolts(const Shake& shake) {
  // At least 2, so that one jolt lies between the two resting ends. 10 jolts a second for 0.5 s
  // give a count of 5 and six entries, of which 1 to 4 are filled, their strength fading from 1 to
  // 0.4 of the full one.
  const int count = std::max(2, static_cast<int>(shake.vibrato * shake.seconds));
  std::vector<Vec3> jolts(count + 1);
  float angle = CosmeticRandom().Range(0, 360);
  for (int i = 1; i < count; ++i) {
    const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / count : 1;
    jolts[i] = Quat::AboutZ(angle) * kRight * (shake.strength * fade);
    // Half a turn, give or take, sends the next jolt back across the resting point.
    angle += 180 + CosmeticRandom().Range(-shake.randomness, shake.randomness);
  }
  return jolts;
}

Tween TweenShake(Node& node, Getter get, Setter set, const Shake& shake) {
  const auto begin = [&node, get, set, shake] {
    return [&node, set, rest = (node.*get)(), jolts = Jolts(shake)](float t) {
      const float place = Clamp01(t) * static_cast<float>(jolts.size() - 1);
      // Capped so that i + 1 exists at t 1: with six entries, place 5 gives i 4 and a whole step
      // to entry 5.
      const size_t i = std::min(static_cast<size_t>(place), jolts.size() - 2);
      (node.*set)(rest + Lerp(jolts[i], jolts[i + 1], place - static_cast<float>(i)));
    };
  };
  return Tween::Start(node, shake.seconds, begin).WithEase(Ease::Linear);
}

}  // namespace

Tween MoveTo(Node& node, Vec3 position, float seconds) {
  return TweenVector(node, &Node::Position, &Node::SetPosition, position, seconds);
}

Tween MoveLocalTo(Node& node, Vec3 localPosition, float seconds) {
  return TweenVector(node, &Node::LocalPosition, &Node::SetLocalPosition, localPosition, seconds);
}

Tween MoveYTo(Node& node, float y, float seconds) {
  return TweenCoordinate(node, &Node::Position, &Node::SetPosition, &Vec3::y, y, seconds);
}

Tween MoveLocalXTo(Node& node, float localX, float seconds) {
  return TweenCoordinate(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::x, localX,
                         seconds);
}

Tween MoveAlong(Node& node, std::vector<Vec3> points, float seconds) {
  return TweenPath(node, &Node::Position, &Node::SetPosition, std::move(points), seconds);
}

Tween MoveLocalAlong(Node& node, std::vector<Vec3> localPoints, float seconds) {
  return TweenPath(node, &Node::LocalPosition, &Node::SetLocalPosition, std::move(localPoints),
                   seconds);
}

Tween TurnTo(Node& node, const Quat& rotation, float seconds) {
  return Tween::Start(node, seconds, [&node, to = rotation] {
    return [&node, from = node.Rotation(), to](float t) { node.SetRotation(Slerp(from, to, t)); };
  });
}

Tween TurnLocalTo(Node& node, const Quat& localRotation, float seconds) {
  return Tween::Start(node, seconds, [&node, to = localRotation] {
    return [&node, from = node.LocalRotation(), to](float t) {
      node.SetLocalRotation(Slerp(from, to, t));
    };
  });
}

Tween SpinBy(Node& node, float degrees, float seconds) {
  // Scales the angle and does not interpolate between two rotations, which would lose whole turns:
  // 720 degrees at t 0.5 is one full turn.
  return Tween::Start(node, seconds, [&node, degrees] {
    return [&node, from = node.LocalRotation(), degrees](float t) {
      node.SetLocalRotation(from * Quat::AboutZ(degrees * t));
    };
  });
}

Tween ScaleTo(Node& node, Vec3 scale, float seconds) {
  return TweenVector(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween ShakePosition(Node& node, const Shake& shake) {
  return TweenShake(node, &Node::LocalPosition, &Node::SetLocalPosition, shake);
}

Tween ShakeScale(Node& node, const Shake& shake) {
  return TweenShake(node, &Node::LocalScale, &Node::SetLocalScale, shake);
}

Tween ScrambleDigits(const Object& owner, std::function<void(std::string)> show, std::string text,
                     float seconds) {
  const Tween::Apply apply = [show = std::move(show), text = std::move(text)](float t) {
    std::string shown = text;
    // Places before i keep their text: with 8 characters at t 0.25, i is 2 and six are random. At
    // t 1 the loop is skipped and the text is whole.
    for (auto i = static_cast<size_t>(Clamp01(t) * text.size()); i < text.size(); ++i) {
      shown[i] = static_cast<char>('0' + CosmeticRandom().Int(0, 10));
    }
    show(std::move(shown));
  };
  return Tween::Start(owner, seconds, [apply] { return apply; });
}

}  // namespace engine
