#pragma once

#include <string_view>

#include "engine/animation/clip.h"

namespace engine {

// Plays one of its named clips at a time. A clip started while the node is inactive plays once it
// is shown; deactivating the node stops a running clip. A clip's first pose shows at once, and its
// last one stays.
class ClipPlayer : public Component {
 public:
  // Plays the default clip each time the node is shown.
  bool playOnEnable = false;
  // Goes on while the time scale is 0.
  bool realTime = false;

  // The first clip is the default one. The reference stays valid.
  Clip& AddClip(std::string name, float length);

  // From the start, also when it is already playing. An unknown name throws.
  void Play();
  void Play(std::string_view name);
  void Stop();
  bool IsPlaying() const;
  // The clip that is playing or played last; empty before the first.
  std::string_view CurrentClip() const;
};

}  // namespace engine
