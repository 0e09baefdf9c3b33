#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A sound file of assets/sounds, named without ".wav". Cheap to copy.
class AudioClip {
 public:
  AudioClip() = default;
  // Throws an AssetError when it is missing or malformed.
  static AudioClip Load(std::string_view name);
};

// One voice for sound effects. Effects pass through the mixer, not through the buses.
class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  // The mixer parameter that sets this voice's level.
  std::string mixerParameter;

  void Play();
  void Stop();
  bool IsPlaying() const;
};

// The one piece of music: a bed and layers of one length that loop together. Each layer's level is
// the parameter of its name, 0 at first; another parameter, from 0 to 1, muffles them all.
class MusicEmitter : public Component {
 public:
  void Play();
  void SetParameter(std::string_view name, float value);
  float Parameter(std::string_view name) const;
};

// The running scene's sound output.
namespace Audio {

// Opens the sound device; without one it logs one line and stays silent. A scene that never calls
// this is silent too, and its voices still sound for as long as their clips last.
void OpenDevice();
// Once a frame.
void Update();
void SetPaused(bool paused);

void SetMixerDecibels(std::string_view parameter, float decibels);
// A bus's path names its parents: "bus:/" is above "bus:/MusicBus".
void SetBusVolume(std::string_view bus, float volume);

}  // namespace Audio

}  // namespace engine
