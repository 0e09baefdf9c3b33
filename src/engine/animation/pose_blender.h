#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace engine {

// Eases from whatever is showing into a new clip, and takes what only earlier clips moved back to
// its resting value. After that it leaves those properties alone, so that others may move them.
class PoseBlender {
 public:
  // Takes the present value of each property that it meets for the first time as the resting one.
  void RememberRest(const Clip& clip);
  // The clip must outlive its use here.
  void SwitchTo(const Clip& clip);
  // `weight` goes from 0, the pose at the switch, to 1, the clip's own.
  void Show(float time, float weight);

 private:
  struct Channel {
    Property property;
    Sample rest, start;
    int track = -1;     // in the current clip; negative when that leaves the property alone
    bool away = false;  // from its resting value, by our doing
  };

  Channel& ChannelOf(const Property& property);
  Sample Goal(const Channel& channel, float time) const;

  const Clip* m_Clip = nullptr;
  std::vector<Channel> m_Channels;
};

}  // namespace engine
