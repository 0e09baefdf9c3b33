#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <span>

namespace engine {

class MusicStream;

// An OpenAL device with its voices and its music. Voices are numbered by the caller and made on
// first use; a clip is read from disk the first time it plays. Private to the audio system, and
// used by one thread at a time.
class SoundCard {
 public:
  // Each returns null when there is no such device. The loopback one mixes only in Render.
  static std::unique_ptr<SoundCard> OpenSpeakers();
  static std::unique_ptr<SoundCard> OpenLoopback(int sampleRate);

  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;
  ~SoundCard();

  void Play(int voice, const std::filesystem::path& clip, float gain, float pitch, bool loop);
  void SetGain(int voice, float gain);
  void Stop(int voice);
  void Release(int voice);
  void SetPaused(bool paused);

  // Replaces the music; null ends it.
  void SetMusic(std::shared_ptr<MusicStream> music);
  void SetMusicGain(float gain);
  // Tops up the music's queue, which holds about a sixth of a second.
  void FeedMusic();

  // Mixes the next stretch of the loopback device into interleaved stereo.
  void Render(std::span<float> samples);

 private:
  SoundCard(ALCdevice* device, ALCcontext* context);
  static std::unique_ptr<SoundCard> Start(ALCdevice* device, const ALCint* attributes);
  ALuint Buffer(const std::filesystem::path& clip);
  void QueueMusic(ALuint buffer);

  ALCdevice* m_Device;
  ALCcontext* m_Context;
  std::map<int, ALuint> m_Voices;
  std::map<std::filesystem::path, ALuint> m_Clips;
  bool m_Paused = false;
  std::shared_ptr<MusicStream> m_Music;
  ALuint m_MusicSource = 0;
  std::array<ALuint, 5> m_MusicBuffers = {};
};

}  // namespace engine
