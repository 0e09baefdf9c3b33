/*
 * Keeps its own record of voices, levels and music, and passes changes on as commands to whichever
 * output is open. Play and PlayMusic only note what is to start; Update, at the frame's end, sends
 * the music with its gain and then the waiting voices. Stopping a voice, pausing and changing a
 * level are sent at once. Questions are answered from the record and the clock, so nothing has to
 * come back from the sound card.
 */
#include "engine/audio/mixer.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/audio/sound_card.h"
#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kSilentDecibels = -80;

// The added slash keeps "bus:/Music" from passing for a parent of "bus:/MusicBus", while "bus:/"
// already ends in one and is above both.
bool IsAtOrAbove(const std::string& bus, const std::string& other) {
  return other == bus || other.starts_with(bus.ends_with('/') ? bus : bus + '/');
}

}  // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::OpenSpeakers() {
  if (m_Speakers || m_Loopback) return;
  m_Speakers = std::make_unique<SpeakerThread>();
  CatchUpNewCard();
}

void Mixer::OpenLoopback() {
  if (m_Speakers || m_Loopback) throw std::logic_error("a sound device is already open");
  m_Loopback = SoundCard::OpenLoopback(Audio::kLoopbackRate);
  if (!m_Loopback) throw std::runtime_error("cannot open the loopback sound device");
  CatchUpNewCard();
}

// What was sent before a device was open went nowhere, so a new card is told of a pause at once
// and gets the music with the next Update.
void Mixer::CatchUpNewCard() {
  Send([paused = IsPaused()](SoundCard& card) { card.SetPaused(paused); });
  m_MusicChanged = true;
}

std::vector<float> Mixer::Record(float seconds) {
  if (!m_Loopback) throw std::logic_error("only the loopback sound device can be recorded");
  // Rounding comes before doubling, so the result is whole stereo frames: 0.5 seconds is 24000
  // frames, or 48000 samples.
  std::vector<float> samples(2 * std::lround(seconds * Audio::kLoopbackRate));
  Update();
  m_Loopback->Render(samples);
  return samples;
}

void Mixer::Update() {
  // Music waits for the frame's end, so that it is never heard before its volume has been set.
  if (std::exchange(m_MusicChanged, false)) {
    SendMusicGain();
    Send([music = m_Music](SoundCard& card) { card.SetMusic(music); });
  }
  // So do voices, so that copies of one clip begin at once, each at its share of the crowd.
  for (auto& [voice, start] : std::exchange(m_Starts, {})) {
    // The gain is worked out here, not in Play, since later copies of the clip or a change of
    // decibels may have altered it within the frame. A waiting start has its entry in m_Voices,
    // because Stop and Release erase both.
    Send([voice, start = std::move(start), gain = Gain(m_Voices.at(voice))](SoundCard& card) {
      card.Play(voice, start.file, gain, start.pitch, start.loop);
    });
  }
  if (!m_Speakers) return;
  for (const std::string& line : m_Speakers->TakeProblems()) Log::Alert(LogLevel::Warning, line);
}

// The loopback runs a command before this returns, the speakers' thread some time later. So a
// command must hold copies of what it needs, not references.
void Mixer::Send(SpeakerThread::Command command) {
  if (m_Loopback) command(*m_Loopback);
  if (m_Speakers) m_Speakers->Post(std::move(command));
}

// Paused at 10 and resumed at 14, it stays at 10 meanwhile and then goes on from there: at 15 it
// gives 11.
double Mixer::Now() const { return m_PausedAt.value_or(Clock::RealNow()) - m_TimePaused; }

// Every 20 decibels is a factor of ten: at -20, a volume of 0.5 in a crowd of four (a share of
// 0.5) gives 0.025.
float Mixer::Gain(const Voice& voice) const {
  const float decibels = Decibels(voice.parameter);
  return decibels <= kSilentDecibels ? 0
                                     : voice.volume * voice.crowd * std::pow(10.f, decibels / 20);
}

void Mixer::Play(int voice, const AudioSource& source) {
  // Pitch shortens the clip as well: 3 seconds at a pitch of 1.5 last 2. A loop has no end until
  // it is stopped.
  const double seconds =
      source.loop ? std::numeric_limits<double>::infinity() : source.clip.Seconds() / source.pitch;
  m_Voices[voice] = {Now() + seconds, source.volume, source.mixerParameter};
  m_Starts[voice] = {source.clip.File(), source.pitch, source.loop};
  // Comes last, because it looks the voice up in m_Voices and m_Starts.
  JoinCrowd(voice, source.clip.File());
}

void Mixer::JoinCrowd(int voice, const std::string& clip) {
  if (m_CrowdFrame != Clock::Frames()) {
    m_CrowdFrame = Clock::Frames();
    m_Crowds.clear();
  }
  std::vector<int>& crowd = m_Crowds[clip];
  std::erase(crowd, voice);  // a copy started again
  crowd.push_back(voice);
  // The first copy has a share of 1; a second turns both down to about 0.71, and with four each
  // has 0.5.
  const float share = 1 / std::sqrt(static_cast<float>(crowd.size()));
  for (int other : crowd) {
    const auto found = m_Voices.find(other);
    if (found == m_Voices.end()) continue;
    found->second.crowd = share;
    // One that has already begun (when the frame was mixed half-way) is turned down where it is.
    if (!m_Starts.contains(other)) {
      Send([other, gain = Gain(found->second)](SoundCard& card) { card.SetGain(other, gain); });
    }
  }
}

void Mixer::Stop(int voice) {
  m_Starts.erase(voice);
  if (m_Voices.erase(voice)) Send([voice](SoundCard& card) { card.Stop(voice); });
}

bool Mixer::IsPlaying(int voice) const {
  const auto found = m_Voices.find(voice);
  return found != m_Voices.end() && !Clock::Covers(Now(), found->second.endsAt);
}

// Sent even when there is no entry here, since a stopped voice has lost its entry but the card
// still holds its source.
void Mixer::Release(int voice) {
  m_Starts.erase(voice);
  m_Voices.erase(voice);
  Send([voice](SoundCard& card) { card.Release(voice); });
}

void Mixer::PlayMusic(std::shared_ptr<MusicStream> music, std::string bus) {
  m_Music = std::move(music);
  m_MusicBus = std::move(bus);
  m_MusicChanged = true;
}

void Mixer::StopMusic(const MusicStream& music) {
  // Music that another piece has already replaced is left alone, so a late stop cannot silence its
  // successor.
  if (m_Music.get() == &music) PlayMusic(nullptr, {});
}

// The volumes of the music's bus and its parents multiply: 0.5 on "bus:/" and 0.8 on
// "bus:/MusicBus" give 0.4.
void Mixer::SendMusicGain() {
  float gain = 1;
  for (const auto& [bus, volume] : m_BusVolumes) {
    if (IsAtOrAbove(bus, m_MusicBus)) gain *= volume;
  }
  Send([gain](SoundCard& card) { card.SetMusicGain(gain); });
}

void Mixer::SetPaused(bool paused) {
  // Without this a second pause would move m_PausedAt forward and Now would jump, and a second
  // resume would read an empty m_PausedAt.
  if (paused == IsPaused()) return;
  if (paused) {
    m_PausedAt = Clock::RealNow();
  } else {
    m_TimePaused += Clock::RealNow() - *m_PausedAt;
    m_PausedAt.reset();
  }
  Send([paused](SoundCard& card) { card.SetPaused(paused); });
}

void Mixer::SetDecibels(std::string_view parameter, float decibels) {
  m_Decibels[std::string(parameter)] = decibels;
  // Voices on other parameters are sent their gain again too, which changes nothing.
  for (const auto& [id, voice] : m_Voices) {
    Send([id = id, gain = Gain(voice)](SoundCard& card) { card.SetGain(id, gain); });
  }
}

float Mixer::Decibels(std::string_view parameter) const {
  const auto found = m_Decibels.find(parameter);
  return found == m_Decibels.end() ? 0 : found->second;
}

void Mixer::SetBusVolume(std::string_view bus, float volume) {
  m_BusVolumes[std::string(bus)] = volume;
  SendMusicGain();
}

float Mixer::BusVolume(std::string_view bus) const {
  const auto found = m_BusVolumes.find(bus);
  return found == m_BusVolumes.end() ? 1 : found->second;
}

}  // namespace engine
