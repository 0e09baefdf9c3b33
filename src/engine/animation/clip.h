#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/track.h"
#include "engine/scene/node.h"

namespace engine {

// Keyframe tracks and events over a length of time. A clip is built by its template, bound to the
// very nodes that it moves; a track whose node is gone is skipped.
//
//   Clip("Pop", 0.3f).Scale(icon, {{0, 0}, {0.3f, 1, Ease::OutBack}}).Call(0.3f, [&] { ... });
class Clip {
 public:
  Clip(std::string name, float length);

  const std::string& Name() const { return m_Name; }
  float Length() const { return m_Length; }
  Clip& Looping();
  const std::vector<Track>& Tracks() const { return m_Tracks; }

  // Keys go in order of time; a track without any, or out of order, throws.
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
  // Any other number: a field of `owner`, or whatever `set` does while `owner` exists. A state
  // machine cannot read what `set` sets, so it neither blends nor restores that.
  Clip& Value(Object& owner, float& field, Keys<float> keys);
  Clip& Value(Object& owner, std::function<void(float)> set, Keys<float> keys);

  // An event. None is skipped however long a frame is, and each sees the pose of its own time.
  Clip& Call(float time, std::function<void()> event);

 private:
  friend class ClipRunner;

  struct Cue {
    float time;
    std::function<void()> event;
  };

  template <class T>
  Clip& AddTrack(Property property, Keys<T> keys);

  std::string m_Name;
  float m_Length;
  bool m_Looping = false;
  std::vector<Track> m_Tracks;
  std::vector<Cue> m_Cues;  // in order of time
};

}  // namespace engine
