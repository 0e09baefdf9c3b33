/*
 * Plays numbered voices and one stream of music through OpenAL. A voice keeps its source until it
 * is released, and voices that play the same clip share its buffer. Music runs through a single
 * source with a small ring of buffers, which FeedMusic fills from the MusicStream; it has to be
 * called again before the queue runs out, and Render does so itself. The pause is remembered, so
 * that what is started during it stays held.
 */
#include "engine/audio/sound_card.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <vector>

#include "engine/audio/music_stream.h"
#include "engine/audio/wav_file.h"

namespace engine {
namespace {

// Also the most that Render mixes between two calls of FeedMusic.
constexpr size_t kBlockFrames = 1024;

ALuint NewSource() {
  ALuint source = 0;
  alGenSources(1, &source);
  // Resamplers are listed from worst to best, and the default one adds a metallic edge.
  alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
  return source;
}

ALint Query(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

// OpenAL copies the samples, so the caller may free them afterwards.
void Fill(ALuint buffer, std::span<const int16_t> samples, int channels, int sampleRate) {
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::OpenSpeakers() {
  // Leaves out the filtering meant for headphones. The 0 ends the list.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  return Start(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<SoundCard> SoundCard::OpenLoopback(int sampleRate) {
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               0};
  return Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

// Takes over the device: it is closed here if no context can be made, and otherwise by the
// SoundCard's destructor.
std::unique_ptr<SoundCard> SoundCard::Start(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<SoundCard>(new SoundCard(device, context));
}

SoundCard::SoundCard(ALCdevice* device, ALCcontext* context)
    : m_Device(device), m_Context(context) {
  // Must come before the first al call, since those act on the current context.
  alcMakeContextCurrent(m_Context);
  m_MusicSource = NewSource();
  // Sends the music's left and right straight to the matching outputs, without placing them as
  // virtual speakers.
  alSourcei(m_MusicSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alGenBuffers(static_cast<ALsizei>(m_MusicBuffers.size()), m_MusicBuffers.data());
}

SoundCard::~SoundCard() {
  // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still uses.
  // The context has to outlive both.
  for (const auto& [voice, source] : m_Voices) alDeleteSources(1, &source);
  alDeleteSources(1, &m_MusicSource);
  for (const auto& [clip, buffer] : m_Clips) alDeleteBuffers(1, &buffer);
  alDeleteBuffers(static_cast<ALsizei>(m_MusicBuffers.size()), m_MusicBuffers.data());
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(m_Context);
  alcCloseDevice(m_Device);
}

ALuint SoundCard::Buffer(const std::filesystem::path& clip) {
  // If the file cannot be read, the exception leaves a 0 here, so the next Play of the clip tries
  // again.
  ALuint& buffer = m_Clips[clip];
  if (buffer == 0) {
    WavFile file(clip);
    std::vector<int16_t> samples(file.Frames() * file.Channels());
    file.Read(0, samples);
    alGenBuffers(1, &buffer);
    Fill(buffer, samples, file.Channels(), file.SampleRate());
    // Without loop points OpenAL repeats the whole buffer, which is already right for a start of
    // 0. The end point is exclusive, hence the frame count itself.
    if (file.LoopStart() > 0 && alIsExtensionPresent("AL_SOFT_loop_points")) {
      const ALint points[] = {static_cast<ALint>(file.LoopStart()),
                              static_cast<ALint>(file.Frames())};
      alBufferiv(buffer, AL_LOOP_POINTS_SOFT, points);
    }
  }
  return buffer;
}

void SoundCard::Play(int voice, const std::filesystem::path& clip, float gain, float pitch,
                     bool loop) {
  ALuint& source = m_Voices[voice];
  if (source == 0) source = NewSource();
  // A source that is playing does not accept another buffer.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(Buffer(clip)));
  alSourcef(source, AL_GAIN, gain);
  alSourcef(source, AL_PITCH, pitch);
  alSourcei(source, AL_LOOPING, loop);
  alSourcePlay(source);
  // Started and then paused, not left unstarted, because SetPaused resumes only sources in the
  // paused state.
  if (m_Paused) alSourcePause(source);
}

void SoundCard::SetGain(int voice, float gain) {
  // The check matters: indexing the map with an unknown voice would add an entry without a source.
  if (m_Voices.contains(voice)) alSourcef(m_Voices[voice], AL_GAIN, gain);
}

// Stopping a source outright clicks, while a change of gain is smoothed. So it runs out unheard.
void SoundCard::Stop(int voice) {
  SetGain(voice, 0);
  if (m_Voices.contains(voice)) alSourcei(m_Voices[voice], AL_LOOPING, AL_FALSE);
}

void SoundCard::Release(int voice) {
  if (auto entry = m_Voices.extract(voice)) alDeleteSources(1, &entry.mapped());
}

void SoundCard::SetPaused(bool paused) {
  m_Paused = paused;
  const auto apply = [paused](ALuint source) {
    if (paused) {
      alSourcePause(source);
    } else if (Query(source, AL_SOURCE_STATE) == AL_PAUSED) {
      alSourcePlay(source);
    }
  };
  for (const auto& [voice, source] : m_Voices) apply(source);
  apply(m_MusicSource);
}

void SoundCard::SetMusic(std::shared_ptr<MusicStream> music) {
  // The queue can be detached only from a stopped source. That frees the buffers, and FeedMusic
  // then starts the new music as if for the first time.
  alSourceStop(m_MusicSource);
  alSourcei(m_MusicSource, AL_BUFFER, 0);
  m_Music = std::move(music);
}

void SoundCard::SetMusicGain(float gain) { alSourcef(m_MusicSource, AL_GAIN, gain); }

void SoundCard::QueueMusic(ALuint buffer) {
  std::array<int16_t, kBlockFrames * MusicStream::kChannels> block;
  m_Music->Render(block);
  Fill(buffer, block, MusicStream::kChannels, m_Music->SampleRate());
  alSourceQueueBuffers(m_MusicSource, 1, &buffer);
}

void SoundCard::FeedMusic() {
  // A paused source is not playing either, and would be taken below for one that has run dry.
  if (!m_Music || m_Paused) return;
  if (Query(m_MusicSource, AL_SOURCE_STATE) != AL_PLAYING) {
    // Either it has not begun, or a stall let the queue run dry.
    alSourcei(m_MusicSource, AL_BUFFER, 0);
    // The stream keeps its own position, so after a stall the music goes on from the next block.
    for (ALuint buffer : m_MusicBuffers) QueueMusic(buffer);
    alSourcePlay(m_MusicSource);
  }
  // In the usual case each buffer that has been heard is refilled and put at the back of the
  // queue.
  for (ALint done = Query(m_MusicSource, AL_BUFFERS_PROCESSED); done > 0; --done) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(m_MusicSource, 1, &buffer);
    QueueMusic(buffer);
  }
}

void SoundCard::Render(std::span<float> samples) {
  while (!samples.empty()) {
    FeedMusic();
    // Counts samples, two to a frame: a request for 5000 is mixed as 2048, 2048 and 904.
    const size_t count = std::min(samples.size(), 2 * kBlockFrames);
    alcRenderSamplesSOFT(m_Device, samples.data(), static_cast<ALCsizei>(count / 2));
    samples = samples.subspan(count);
  }
}

}  // namespace engine
