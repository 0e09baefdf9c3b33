/*
 * Renders an instrument's settings into samples, either as a single note or as a hum that can be
 * looped. Both mix up to three detuned oscillators, bend their phase for FM, and pass the sum
 * through drive and then filter, frame by frame. PlayNote follows the glides and the envelope over
 * time; PlayHum takes the glides' end values and fits every frequency to the loop. Phases are
 * counted in cycles from 0 to 1, and steps in cycles per frame.
 */
#include "instrument.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace synth {
namespace {

constexpr float kFrameTime = 1.0f / kSampleRate;
constexpr float kHighestCutoff = 0.45f * kSampleRate;

float ValueAt(const Glide& glide, float time) {
  if (glide.from == glide.to) return glide.to;
  return glide.to + (glide.from - glide.to) * std::exp(-time / glide.seconds);
}

float ValueAt(const Wobble& wobble, float time) {
  return wobble.depth == 0 ? 0 : wobble.depth * std::sin(2 * kPi * wobble.hz * time);
}

// A straight attack, then a glide from 1 to the sustain level. Without an attack the first branch
// is not taken, so nothing is divided by zero.
float LevelAt(const Envelope& envelope, float time, float held) {
  const float level = time < envelope.attack
                          ? time / envelope.attack
                          : ValueAt({1, envelope.sustain, envelope.decay}, time - envelope.attack);
  // Stays at 1 until the note is let go. Squaring bends the release: halfway through it the level
  // is down to a quarter.
  const float left = std::clamp(1 - (time - held) / envelope.release, 0.0f, 1.0f);
  return level * left * left;
}

// Works for negative phases too, which FM produces: -0.25 becomes 0.75.
float Wrap(float phase) { return phase - std::floor(phase); }

// A saw whose jump is rounded off over two frames, since a sharp one aliases harshly.
float Saw(float phase, float step) {
  const float raw = 2 * phase - 1;
  // Positive only in the first frame after the jump, as `before` is in the last one ahead of it.
  // Both corrections bring the value to 0 at the jump itself, so the two sides meet there.
  const float after = 1 - phase / step;
  const float before = 1 - (1 - phase) / step;
  if (after > 0) return raw + after * after;
  if (before > 0) return raw - before * before;
  return raw;
}

float Oscillate(Wave wave, float phase, float step, std::minstd_rand& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * phase);
    // The quarter shift makes it start at 0 and rise, as the sine does.
    case Wave::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
    case Wave::Saw: return Saw(phase, step);
    // Two saws half a cycle apart cancel each other's slopes, leaving -1 in the first half and 1
    // in the second, with both edges rounded by Saw.
    case Wave::Square: return Saw(phase, step) - Saw(Wrap(phase + 0.5f), step);
    case Wave::Noise: return 2 * static_cast<float>(noise()) / static_cast<float>(noise.max()) - 1;
  }
  return 0;
}

// A two-pole state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
 public:
  float Process(float input, FilterKind kind, float cutoff, float resonance) {
    // The tangent runs off to infinity at half the sample rate, hence the cap on the cutoff.
    const float g = std::tan(kPi * std::min(cutoff, kHighestCutoff) * kFrameTime);
    const float damping = 1 / resonance;
    const float band = (m_Band + g * (input - m_Low)) / (1 + g * (g + damping));
    const float low = m_Low + g * band;
    // The members hold the state of the two integrators, not the last outputs. Each call moves
    // them on by one frame, so a filter serves one sound and takes its frames in order.
    m_Band = 2 * band - m_Band;
    m_Low = 2 * low - m_Low;
    if (kind == FilterKind::Low) return low;
    return kind == FilterKind::Band ? band : input - damping * band - low;
  }

 private:
  float m_Band = 0;
  float m_Low = 0;
};

// The nearest frequency that fits a whole number of cycles, at least one, into `period` frames.
double Fit(double hz, size_t period) {
  // With a period of half a second the choice is among multiples of 2 Hz, so 440.6 Hz becomes 440.
  // Zero becomes one cycle per period, which does no harm to a wobble without depth.
  const double loopHz = kSampleRate / static_cast<double>(period);
  return std::max(1.0, std::round(hz / loopHz)) * loopHz;
}

// FM throws sidebands out to about (depth + 1) times the modulator's pitch on either side of the
// note. Beyond the highest cutoff they would fold back as tones that belong to nothing, so the
// depth is held down to keep them below it.
float FmDepthLimit(float carrierHz, float modulatorHz) {
  // With a cap of 20000 Hz, a note at 2000 and a modulator at 3000, the depth may reach 18000 /
  // 3000 - 1 = 5. It is 0 once note and modulator together reach the cap.
  return std::max(0.0f, (kHighestCutoff - carrierHz) / modulatorHz - 1);
}

}  // namespace

Samples PlayNote(const Instrument& instrument, float hz, float seconds) {
  // Detune is in cents, 1200 to the octave. The second and third oscillators lie equally far above
  // and below the note.
  const float spread = std::exp2(instrument.detune / 1200);
  const std::array<float, 3> ratios = {1, spread, 1 / spread};
  const size_t oscillators = instrument.detune > 0 ? ratios.size() : 1;
  // Staggered starts keep the oscillators from setting out in step.
  std::array<float, 3> phases = {0, 0.21f, 0.63f};
  float fmPhase = 0;
  // Seeding from the settings makes the same note come out the same each time.
  std::minstd_rand noise(static_cast<unsigned>(hz + instrument.cutoff.from));
  Filter filter;

  // The release follows the held time, so the buffer has to have room for both.
  Samples note(ToFrames(seconds + instrument.envelope.release));
  for (size_t frame = 0; frame < note.size(); ++frame) {
    const float time = static_cast<float>(frame) * kFrameTime;
    // The pitch glide is a factor on `hz`, and vibrato is in semitones.
    const float step = hz * kFrameTime * ValueAt(instrument.pitch, time) *
                       std::exp2(ValueAt(instrument.vibrato, time) / 12);
    float bend = 0;
    if (instrument.fmRatio > 0) {
      const float noteHz = step * kSampleRate,
                  depthLimit = FmDepthLimit(noteHz, noteHz * instrument.fmRatio);
      // The depth is in radians and phases are in cycles, hence the division. The bend shifts only
      // where the wave is read; it is not added to the stored phases, so the pitch does not drift.
      bend = std::min(ValueAt(instrument.fmDepth, time), depthLimit) * std::sin(2 * kPi * fmPhase) /
             (2 * kPi);
      fmPhase = Wrap(fmPhase + step * instrument.fmRatio);
    }
    float value = 0;
    for (size_t i = 0; i < oscillators; ++i) {
      value += Oscillate(instrument.wave, Wrap(phases[i] + bend), step * ratios[i], noise);
      phases[i] = Wrap(phases[i] + step * ratios[i]);
    }
    // Brings the sum of up to three oscillators back between -1 and 1. It comes before the filter,
    // which can then soften the overtones it adds.
    if (instrument.drive > 0) value = std::tanh(value * instrument.drive);
    if (instrument.filter != FilterKind::None) {
      value = filter.Process(value, instrument.filter, ValueAt(instrument.cutoff, time),
                             instrument.resonance);
    }
    note[frame] = value * LevelAt(instrument.envelope, time, seconds) *
                  (1 + ValueAt(instrument.tremolo, time));
  }
  return note;
}

// Repeats every `period` frames once the attack is over, because all that varies completes whole
// cycles in that time. `period` must not be zero.
Samples PlayHum(const Instrument& instrument, float hz, size_t period, size_t frames) {
  const double pitch = hz * instrument.pitch.to;
  const double spread = std::exp2(instrument.detune / 1200.0);
  const std::array<double, 3> ratios = {1, spread, 1 / spread};
  const size_t oscillators = instrument.detune > 0 ? ratios.size() : 1;
  // Kept in double, since rounding errors add up over a long hum and would pull the phases away
  // from the loop.
  std::array<double, 3> steps = {}, phases = {0, 0.21, 0.63};
  for (size_t i = 0; i < oscillators; ++i) steps[i] = Fit(pitch * ratios[i], period) / kSampleRate;
  const double fmStep =
      instrument.fmRatio > 0 ? Fit(pitch * instrument.fmRatio, period) / kSampleRate : 0;
  const Wobble vibrato = {static_cast<float>(Fit(instrument.vibrato.hz, period)),
                          instrument.vibrato.depth};
  const Wobble tremolo = {static_cast<float>(Fit(instrument.tremolo.hz, period)),
                          instrument.tremolo.depth};

  // Vibrato speeds a note up more than it slows it down; dividing by its mean keeps the number of
  // cycles in a period whole.
  Samples bends(period);
  double mean = 0;
  for (size_t frame = 0; frame < period; ++frame) {
    bends[frame] = std::exp2(ValueAt(vibrato, static_cast<float>(frame) * kFrameTime) / 12);
    mean += bends[frame] / static_cast<double>(period);
  }

  // The filter takes a while to settle, so the hum begins in the middle of a period it has heard.
  const size_t settle = period;
  Filter filter;
  std::minstd_rand noise;
  double fmPhase = 0;
  Samples hum(frames);
  for (size_t n = 0; n < settle + frames; ++n) {
    const size_t inPeriod = n % period;
    // Starting the noise over with each period makes it repeat along with the tones.
    if (inPeriod == 0) noise.seed(static_cast<unsigned>(hz));
    const double bend = bends[inPeriod] / mean;
    float offset = 0;
    if (fmStep > 0) {
      const float depth =
          std::min(instrument.fmDepth.to, FmDepthLimit(static_cast<float>(steps[0] * kSampleRate),
                                                       static_cast<float>(fmStep * kSampleRate)));
      offset = depth * static_cast<float>(std::sin(2 * kPi * fmPhase)) / (2 * kPi);
      fmPhase = std::fmod(fmPhase + fmStep * bend, 1.0);
    }
    float value = 0;
    for (size_t i = 0; i < oscillators; ++i) {
      value += Oscillate(instrument.wave, Wrap(static_cast<float>(phases[i]) + offset),
                         static_cast<float>(steps[i] * bend), noise);
      phases[i] = std::fmod(phases[i] + steps[i] * bend, 1.0);
    }
    if (instrument.drive > 0) value = std::tanh(value * instrument.drive);
    if (instrument.filter != FilterKind::None) {
      value = filter.Process(value, instrument.filter, instrument.cutoff.to, instrument.resonance);
    }
    // The first period only feeds the filter and moves the phases on; none of it is kept.
    if (n < settle) continue;
    const float time = static_cast<float>(n - settle) * kFrameTime;
    // The lower bound of one frame avoids dividing by zero when there is no attack.
    const float rise = std::min(1.0f, time / std::max(instrument.envelope.attack, kFrameTime));
    hum[n - settle] =
        value * rise * (1 + ValueAt(tremolo, static_cast<float>(inPeriod) * kFrameTime));
  }
  return hum;
}

}  // namespace synth
