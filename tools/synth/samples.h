/*
 * Holds the sample rate and buffer types the synthesizer shares.
 */
#pragma once

#include <array>
#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 32000;
inline constexpr float kPi = std::numbers::pi_v<float>;

using std::size_t;
using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

// Rounds to the nearest frame; `seconds` must not be negative.
inline size_t ToFrames(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

}  // namespace synth
