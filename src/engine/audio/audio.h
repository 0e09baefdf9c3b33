#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class MusicStream;

// A sound file of assets/sounds, named without ".wav". Its samples are not read until it is heard.
class AudioClip {
 public:
  AudioClip() = default;
  // Throws an AssetError when it is missing or malformed.
  static AudioClip Load(std::string_view name);

  const std::string& File() const { return m_File; }
  float Seconds() const { return m_Seconds; }

 private:
  std::string m_File;
  float m_Seconds = 0;
};

// One voice for sound effects. Effects pass through the mixer, not through the buses, and run in
// real time. The fields are read by Play. The voice falls silent when it is disabled.
class AudioSource : public Component {
 public:
  AudioSource();

  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  // The mixer parameter that sets this voice's level.
  std::string mixerParameter;

  // Starts the clip from its beginning.
  void Play();
  void Stop();
  // Goes by the scene's clock, not by the sound card, so a run is the same with or without one.
  bool IsPlaying() const;

  void OnDisable() override { Stop(); }
  void OnDestroy() override;

 private:
  int m_Voice;
};

struct MusicDefinition {
  struct Layer {
    std::string parameter;  // sets its level, from 0 (at first) to 1
    AudioClip clip;
  };

  AudioClip bed;  // always sounds
  std::vector<Layer> layers;
  std::string muffleParameter;  // from 0 (clear, at first) to 1
  std::string bus;
};

// The one piece of music: a bed and layers, all stereo and of one length, that loop together.
class MusicEmitter : public Component {
 public:
  // Throws an AssetError when the clips do not fit together.
  explicit MusicEmitter(MusicDefinition definition);

  // It begins at the frame's end, and plays until this component is destroyed or another one
  // starts.
  void Play();
  // Both throw for a name that the definition lacks.
  void SetParameter(std::string_view name, float value);
  float Parameter(std::string_view name) const;

  void OnDestroy() override;

 private:
  size_t IndexOf(std::string_view parameter) const;

  MusicDefinition m_Definition;
  std::vector<float> m_Values;  // the layers' levels, then the muffle
  std::shared_ptr<MusicStream> m_Stream;
};

// The running scene's sound output.
namespace Audio {

// Opens the sound device in the background; without one it logs one line and stays silent. A scene
// that never calls this is silent too, and its voices still sound for as long as their clips last.
void OpenDevice();
// Once a frame, at its end: the voices started in it begin then, together.
void Update();
// Holds the effects and the music where they are.
void SetPaused(bool paused);
bool IsPaused();

// Parameters start at 0 decibels; -80 or less is silence.
void SetMixerDecibels(std::string_view parameter, float decibels);
float MixerDecibels(std::string_view parameter);
// A bus's path names its parents: "bus:/" is above "bus:/MusicBus". Volumes start at 1.
void SetBusVolume(std::string_view bus, float volume);
float BusVolume(std::string_view bus);

// In place of OpenDevice: mixes into memory, and only when Record asks, so that tests can measure
// what a player would hear.
void OpenLoopback();
inline constexpr int kLoopbackRate = 48000;
// The next stretch of the loopback's output, as interleaved stereo.
std::vector<float> Record(float seconds);

}  // namespace Audio

}  // namespace engine
