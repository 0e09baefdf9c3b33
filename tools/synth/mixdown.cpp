#include "mixdown.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace synth {
namespace {

constexpr float kEffectDecibels = -14;
constexpr float kEffectCeiling = 0.85f;
constexpr float kLoopCeiling = 0.6f;  // Leaves room for the bed and the effects.
constexpr float kAudible = 0.002f;
constexpr double kLoudnessWindow = 0.05;
constexpr double kLongestTail = 3;
constexpr double kFadeOutTime = 0.02;
constexpr float kEchoFeedback = 0.4f;
constexpr float kReverbFeedback = 0.8f;
constexpr float kDamping = 0.45f;
constexpr float kRumbleHz = 20;

float Gain(float decibels) { return std::pow(10.0f, decibels / 20); }

Stereo Silence(size_t frames) { return {Samples(frames), Samples(frames)}; }

// The level of the loudest `window` frames.
float Loudness(const Stereo& sound, size_t window) {
  const auto power = [&](size_t i) {
    return sound[0][i] * sound[0][i] + sound[1][i] * sound[1][i];
  };
  double sum = 0, most = 0;
  for (size_t i = 0; i < sound[0].size(); ++i) {
    sum += power(i);
    if (i >= window) sum -= power(i - window);
    most = std::max(most, sum);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(2 * window)));
}

// Brings the sound to `decibels` and rounds off the peaks that would near `ceiling`.
void Master(Stereo& sound, size_t window, float decibels, float ceiling) {
  const float gain = Gain(decibels) / Loudness(sound, window);
  const float knee = ceiling / 2;
  for (Samples& channel : sound) {
    for (float& sample : channel) {
      sample *= gain;
      const float over = std::abs(sample) - knee;
      if (over > 0) sample = std::copysign(knee + knee * std::tanh(over / knee), sample);
    }
  }
}

// A delay line that dulls what passes through it, as air and tape do.
class Delay {
 public:
  explicit Delay(size_t frames) : m_Line(frames) {}

  float Out() const { return m_Line[m_At]; }
  void In(float sample) {
    // The offset keeps a dying tail from reaching denormal numbers, which are very slow.
    m_Dulled += (sample - m_Dulled) * (1 - kDamping) + 1e-18f;
    m_Line[m_At] = m_Dulled;
    if (++m_At == m_Line.size()) m_At = 0;
  }

 private:
  Samples m_Line;
  size_t m_At = 0;
  float m_Dulled = 0;
};

// The space the tracks play in: an echo that bounces between the ears, and a reverb of eight
// delay lines that feed one another.
class Room {
 public:
  explicit Room(float echoTime) : m_Left(ToFrames(echoTime)), m_Right(ToFrames(echoTime)) {
    for (size_t frames : {911, 1123, 1361, 1583, 1867, 2129, 2423, 2777})
      m_Walls.emplace_back(frames);
  }

  std::array<float, 2> Process(float toEcho, float toReverb) {
    std::array<float, 2> out = {m_Left.Out(), m_Right.Out()};
    m_Left.In(toEcho + out[1] * kEchoFeedback);
    m_Right.In(out[0] * std::sqrt(kEchoFeedback));

    float shared = 0;
    for (const Delay& wall : m_Walls) shared += wall.Out();
    shared *= 2.0f / static_cast<float>(m_Walls.size());
    for (size_t i = 0; i < m_Walls.size(); ++i) {
      const float sample = m_Walls[i].Out();
      out[i % 2] += sample / 3;
      m_Walls[i].In((sample - shared) * kReverbFeedback + (i % 4 < 2 ? toReverb : -toReverb));
    }
    return out;
  }

 private:
  Delay m_Left, m_Right;
  std::vector<Delay> m_Walls;
};

// Notes that run past `frames` continue at the start.
Stereo PlayTrack(const Track& track, size_t frames) {
  Stereo sound = Silence(frames);
  std::map<std::pair<float, int>, Samples> played;
  float side = track.width;
  for (const Note& note : track.notes) {
    Samples& samples = played[{note.hz, note.length}];
    if (samples.empty()) {
      const float held = static_cast<float>(note.length) * track.stepTime * track.gate;
      samples = PlayNote(track.instrument, note.hz, held);
    }
    side = -side;
    const float angle = (track.pan + side + 1) * kPi / 4;
    const float left = note.strength * std::cos(angle), right = note.strength * std::sin(angle);
    size_t at = ToFrames(static_cast<double>(note.start) * track.stepTime);
    for (float sample : samples) {
      if (at >= frames) at -= frames;
      sound[0][at] += sample * left;
      sound[1][at++] += sample * right;
    }
  }
  return sound;
}

// The gain of a track through one beat: a quick dip, then a swell back to full.
Samples PumpCurve(const Track& track) {
  constexpr float kDip = 0.03f, kSwell = 0.7f;
  Samples curve(ToFrames(4.0 * track.stepTime));
  for (size_t i = 0; i < curve.size(); ++i) {
    const float phase = static_cast<float>(i) / static_cast<float>(curve.size());
    const float ducked = std::min(phase / kDip, std::max(0.0f, 1 - phase / kSwell));
    curve[i] = 1 - track.pump * ducked;
  }
  return curve;
}

// The room first hears the last `leadIn` frames, so that a loop starts amid its own tail.
Stereo Mix(const std::vector<Track>& tracks, size_t frames, float echoTime, size_t leadIn) {
  Stereo dry = Silence(frames);
  Samples toEcho(frames), toReverb(frames);
  for (const Track& track : tracks) {
    const Stereo sound = PlayTrack(track, frames);
    const Samples pump = PumpCurve(track);
    const float level = Gain(track.level) / Loudness(sound, ToFrames(kLoudnessWindow));
    for (size_t i = 0, inBeat = 0; i < frames; ++i) {
      const float gain = level * pump[inBeat];
      if (++inBeat == pump.size()) inBeat = 0;
      const float left = sound[0][i] * gain, right = sound[1][i] * gain;
      dry[0][i] += left;
      dry[1][i] += right;
      toEcho[i] += (left + right) / 2 * track.echo;
      toReverb[i] += (left + right) / 2 * track.reverb;
    }
  }

  Stereo mix = Silence(frames);
  Room room(echoTime);
  std::array<float, 2> rumble = {};
  for (size_t n = frames - leadIn; n < 2 * frames; ++n) {
    const size_t i = n < frames ? n : n - frames;
    const std::array<float, 2> wet = room.Process(toEcho[i], toReverb[i]);
    for (size_t channel = 0; channel < 2; ++channel) {
      mix[channel][i] = dry[channel][i] + wet[channel] - rumble[channel];
      rumble[channel] += mix[channel][i] * (2 * kPi * kRumbleHz / kSampleRate);
    }
  }
  return mix;
}

}  // namespace

// The tracks played once, with their tails, in both channels.
Stereo MixOnce(const std::vector<Track>& tracks, float echoTime) {
  float seconds = 0;
  for (const Track& track : tracks) {
    for (const Note& note : track.notes) {
      seconds = std::max(seconds, static_cast<float>(note.start + note.length) * track.stepTime);
    }
  }
  Stereo mix = Mix(tracks, ToFrames(seconds + kLongestTail), echoTime, 0);
  for (size_t i = 0; i < mix[0].size(); ++i) mix[0][i] = mix[1][i] = mix[0][i] + mix[1][i];
  return mix;
}

Samples MixEffect(const std::vector<Track>& tracks, float echoTime) {
  Stereo mix = MixOnce(tracks, echoTime);
  Master(mix, ToFrames(kLoudnessWindow), kEffectDecibels, kEffectCeiling);

  Samples effect = std::move(mix[0]);
  while (!effect.empty() && std::abs(effect.back()) < kAudible) effect.pop_back();
  const size_t fade = std::min(ToFrames(kFadeOutTime), effect.size());
  for (size_t i = 0; i < fade; ++i) {
    effect[effect.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return effect;
}

LoopedEffect MixLoopedEffect(const std::vector<Track>& once, const std::vector<Track>& hum,
                             float loopSeconds, float echoTime) {
  const Stereo opening = MixOnce(once, echoTime);
  const size_t period = ToFrames(loopSeconds), frames = opening[0].size() + period;
  Stereo mix = opening;
  for (Samples& channel : mix) channel.resize(frames);
  float rise = 0;
  for (const Track& track : hum) {
    Stereo held = Silence(frames);
    for (const Note& note : track.notes) {
      const Samples samples = PlayHum(track.instrument, note.hz, period, frames);
      for (size_t i = 0; i < frames; ++i) held[0][i] = held[1][i] += samples[i] * note.strength;
    }
    const float gain = Gain(track.level) / Loudness(held, ToFrames(kLoudnessWindow));
    for (size_t i = 0; i < frames; ++i) mix[0][i] = mix[1][i] += held[0][i] * gain;
    rise = std::max(rise, track.instrument.envelope.attack);
  }

  // The loop begins once the opening has died away and the hum has risen.
  const float gain = Gain(kEffectDecibels) / Loudness(mix, ToFrames(kLoudnessWindow));
  size_t loopStart = ToFrames(rise);
  for (size_t i = 0; i < opening[0].size(); ++i) {
    if (std::abs(opening[0][i] * gain) >= kAudible) loopStart = std::max(loopStart, i + 1);
  }
  for (Samples& channel : mix) channel.resize(loopStart + period);
  Master(mix, ToFrames(kLoudnessWindow), kEffectDecibels, kEffectCeiling);
  return {std::move(mix[0]), loopStart};
}

Stereo MixLoop(const std::vector<Track>& tracks, size_t frames, float echoTime, float decibels,
               float spread) {
  Stereo mix = Mix(tracks, frames, echoTime, std::min(frames, ToFrames(2 * kLongestTail)));
  // Only what differs between the ears grows, so the loop sounds the same in mono.
  for (size_t i = 0; i < frames; ++i) {
    const float middle = (mix[0][i] + mix[1][i]) / 2, side = (mix[0][i] - mix[1][i]) / 2 * spread;
    mix[0][i] = middle + side;
    mix[1][i] = middle - side;
  }
  Master(mix, frames, decibels, kLoopCeiling);
  return mix;
}

}  // namespace synth
