#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "engine/time/ease.h"

namespace engine {

// A value at a time of a clip, reached from the key before it with `ease`.
template <class T>
struct Key {
  float time;
  T value;
  Ease ease = Ease::InOutSine;
};
template <class T>
using Keys = std::vector<Key<T>>;

// Keyframe tracks and events over a length of time. A clip is built by its template, bound to the
// very nodes that it moves; a track whose node is gone is skipped.
//
//   Clip("Pop", 0.3f).Scale(icon, {{0, 0}, {0.3f, 1, Ease::OutBack}}).Call(0.3f, [&] { ... });
class Clip {
 public:
  Clip(std::string name, float length);

  const std::string& Name() const;
  float Length() const;
  Clip& Looping();

  // Local position, local angle about z, and local scale (even, or along x and y).
  Clip& Move(Node& node, Keys<Vec2> keys);
  Clip& Turn(Node& node, Keys<float> keys);
  Clip& Scale(Node& node, Keys<float> keys);
  Clip& Stretch(Node& node, Keys<Vec2> keys);
  // The node's opacity and flash.
  Clip& Fade(Node& node, Keys<float> keys);
  Clip& Flash(Node& node, Keys<float> keys);
  // Whether the node is active; each key holds until the next.
  Clip& Show(Node& node, Keys<bool> keys);
  Clip& Tint(Drawable& drawable, Keys<Color> keys);
  // Any other number: a field of `owner`, or whatever `set` does while `owner` exists.
  Clip& Value(Object& owner, float& field, Keys<float> keys);
  Clip& Value(Object& owner, std::function<void(float)> set, Keys<float> keys);

  // An event. None is skipped however long a frame is, and each sees the pose of its own time.
  Clip& Call(float time, std::function<void()> event);
};

}  // namespace engine
