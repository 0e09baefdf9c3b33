#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "foundation/audio/sound_data.h"

namespace ringfall {

// Plays one entry of the sound table through a fixed number of copies, so that a sound may overlap
// itself that often and no more.
class SoundPlayerObj : public Component {
 public:
  // The first copy; set on the template.
  Handle<AudioSource> soundPlayer;

  void SetAsset(const SoundData::SoundAsset& s);
  // Starts the first idle copy. When all are sounding, nothing plays and none is cut short.
  void Play();
  // Stops only the copy started last. Copies run in real time: a stop of game time (the pause form,
  // the revive offer) leaves them sounding, and only the application's pause holds them.
  void Stop();

 private:
  SoundData::SoundAsset m_Asset;
  std::vector<Handle<AudioSource>> m_SoundPlayers;
  std::array<float, 2> m_PitchRange = {0, 0};
  Handle<AudioSource> tmpAs;
};

}  // namespace ringfall
