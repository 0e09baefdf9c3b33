#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

// Measurements of recorded sound, whose samples run from -1 to 1.
namespace measure {

inline constexpr float kSilence = -90;

// The average level in decibels.
inline float Level(std::span<const float> samples) {
  double power = 1e-12;
  for (float sample : samples) power += sample * sample;
  return static_cast<float>(10 * std::log10(power / static_cast<double>(samples.size())));
}

inline float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The level of the changes from one stereo frame to the next, which are mostly the high tones.
inline float Treble(std::span<const float> stereo) {
  std::vector<float> changes;
  for (size_t i = 2; i < stereo.size(); ++i) changes.push_back(stereo[i] - stereo[i - 2]);
  return Level(changes);
}

}  // namespace measure
