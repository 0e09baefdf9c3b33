/*
 * Connects sound components and the Audio functions to the current mixer, which does the playing.
 * A source holds one voice from construction until OnDestroy releases it. A music emitter builds
 * its stream at construction, so parameters can be set before Play; each one drives either a
 * layer's level or the muffling.
 */
#include "engine/audio/audio.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/audio/music_stream.h"
#include "engine/host/assets.h"

namespace engine {

AudioClip AudioClip::Load(std::string_view name) {
  AudioClip clip;
  clip.m_File = Assets::FullPath(fmt::format("sounds/{}.wav", name));
  // Opens the file for its length, so loading already needs it to be there.
  clip.m_Seconds = WavFile(clip.m_File).Seconds();
  return clip;
}

// Later calls pass this voice to Mixer::Current() again, so the same mixer must still be current
// then.
AudioSource::AudioSource() : m_Voice(Mixer::Current().NewVoice()) {}

void AudioSource::Play() {
  if (IsRunning() && !clip.File().empty()) Mixer::Current().Play(m_Voice, *this);
}

void AudioSource::Stop() { Mixer::Current().Stop(m_Voice); }
bool AudioSource::IsPlaying() const { return Mixer::Current().IsPlaying(m_Voice); }
void AudioSource::OnDestroy() { Mixer::Current().Release(m_Voice); }

// The values have one slot for each layer and a last one for the muffling.
MusicEmitter::MusicEmitter(MusicDefinition definition)
    : m_Definition(std::move(definition)), m_Values(m_Definition.layers.size() + 1) {
  // The bed goes last, so that a layer's number is the same here and in the stream.
  std::vector<std::filesystem::path> files;
  for (const auto& layer : m_Definition.layers) files.emplace_back(layer.clip.File());
  files.emplace_back(m_Definition.bed.File());
  m_Stream = std::make_shared<MusicStream>(files);
  // The bed plays at full level and has no parameter. With two layers it is number 2.
  m_Stream->SetLevel(files.size() - 1, 1);
}

void MusicEmitter::Play() { Mixer::Current().PlayMusic(m_Stream, m_Definition.bus); }
void MusicEmitter::OnDestroy() { Mixer::Current().StopMusic(*m_Stream); }

size_t MusicEmitter::IndexOf(std::string_view parameter) const {
  const auto& layers = m_Definition.layers;
  const auto layer = std::ranges::find(layers, parameter, &MusicDefinition::Layer::parameter);
  if (layer == layers.end() && parameter != m_Definition.muffleParameter) {
    throw std::out_of_range(fmt::format("the music has no parameter {}", parameter));
  }
  // For the muffle parameter the search ended without a match, so this gives the number of layers,
  // its slot in m_Values. If a layer has the same name, the layer wins.
  return layer - layers.begin();
}

void MusicEmitter::SetParameter(std::string_view name, float value) {
  const size_t index = IndexOf(name);
  // The clamped value is both stored and passed on, so after setting 1.5, Parameter returns 1.
  m_Values[index] = value = std::clamp(value, 0.f, 1.f);
  if (index < m_Definition.layers.size()) {
    m_Stream->SetLevel(index, value);
  } else {
    m_Stream->SetMuffle(value);
  }
}

// Throws for an unknown name, as SetParameter does, through IndexOf.
float MusicEmitter::Parameter(std::string_view name) const { return m_Values[IndexOf(name)]; }

namespace Audio {

// The mixer is looked up in each call and not kept, so these functions act on whichever one is
// current at that moment.
void OpenDevice() { Mixer::Current().OpenSpeakers(); }
void Update() { Mixer::Current().Update(); }
void SetPaused(bool paused) { Mixer::Current().SetPaused(paused); }
bool IsPaused() { return Mixer::Current().IsPaused(); }

void SetMixerDecibels(std::string_view parameter, float decibels) {
  Mixer::Current().SetDecibels(parameter, decibels);
}
float MixerDecibels(std::string_view parameter) { return Mixer::Current().Decibels(parameter); }

void SetBusVolume(std::string_view bus, float volume) {
  Mixer::Current().SetBusVolume(bus, volume);
}
float BusVolume(std::string_view bus) { return Mixer::Current().BusVolume(bus); }

void OpenLoopback() { Mixer::Current().OpenLoopback(); }
std::vector<float> Record(float seconds) { return Mixer::Current().Record(seconds); }

}  // namespace Audio

}  // namespace engine
