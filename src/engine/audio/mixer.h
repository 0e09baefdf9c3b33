#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/speaker_thread.h"
#include "engine/scene/scene.h"

namespace engine {

// The scene's record of what is sounding and how loudly, behind the interface of audio.h. It
// answers every question itself and only tells the sound card, if there is one, what to do.
class Mixer : public Service {
 public:
  Mixer();
  ~Mixer() override;

  static Mixer& Current() { return Scene::Current().GetService<Mixer>(); }

  void OpenSpeakers();
  void OpenLoopback();
  std::vector<float> Record(float seconds);
  void Update();

  int NewVoice() { return ++m_LastVoice; }
  void Play(int voice, const AudioSource& source);
  void Stop(int voice);
  bool IsPlaying(int voice) const;
  void Release(int voice);

  void PlayMusic(std::shared_ptr<MusicStream> music, std::string bus);
  void StopMusic(const MusicStream& music);

  void SetPaused(bool paused);
  bool IsPaused() const { return m_PausedAt.has_value(); }
  void SetDecibels(std::string_view parameter, float decibels);
  float Decibels(std::string_view parameter) const;
  void SetBusVolume(std::string_view bus, float volume);
  float BusVolume(std::string_view bus) const;

 private:
  struct Voice {
    double endsAt = 0;
    float volume = 1;
    std::string parameter;
    float crowd = 1;  // shared with the other copies of its clip that began in the same frame
  };

  // Real time, less the time spent paused.
  double Now() const;
  float Gain(const Voice& voice) const;
  void Send(SpeakerThread::Command command);
  void SendMusicGain();
  void CatchUpNewCard();

  // Copies of one clip that start in one frame begin together, so their attacks add up sample
  // for sample. Each is turned down by the root of their number: the crowd is as loud as one copy
  // would be if they were unrelated, and its peak grows with the root, not the number.
  void JoinCrowd(int voice, const std::string& clip);

  struct Start {
    std::string file;
    float pitch = 1;
    bool loop = false;
  };

  std::map<int, Voice> m_Voices;
  std::map<int, Start> m_Starts;                     // the voices that begin at the frame's end
  std::map<std::string, std::vector<int>> m_Crowds;  // by clip, the voices started this frame
  int64_t m_CrowdFrame = -1;
  int m_LastVoice = 0;
  std::map<std::string, float, std::less<>> m_Decibels;
  std::map<std::string, float, std::less<>> m_BusVolumes;
  std::shared_ptr<MusicStream> m_Music;
  std::string m_MusicBus;
  bool m_MusicChanged = false;
  std::optional<double> m_PausedAt;
  double m_TimePaused = 0;
  std::unique_ptr<SpeakerThread> m_Speakers;
  std::unique_ptr<SoundCard> m_Loopback;
};

}  // namespace engine
