#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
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

inline float Decibels(float amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9f)); }

// The level of the changes from one stereo frame to the next, which are mostly the high tones.
inline float Treble(std::span<const float> stereo) {
  std::vector<float> changes;
  for (size_t i = 2; i < stereo.size(); ++i) changes.push_back(stereo[i] - stereo[i - 2]);
  return Level(changes);
}

// The level of each stretch of `window` samples; stretches begin `hop` samples apart.
inline std::vector<float> Levels(std::span<const float> samples, size_t window, size_t hop) {
  std::vector<float> levels;
  for (size_t at = 0; at + window <= samples.size(); at += hop) {
    levels.push_back(Level(samples.subspan(at, window)));
  }
  return levels;
}

// The value below which `share` of the values lie.
inline float Percentile(std::vector<float> values, float share) {
  const auto nth = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
  std::nth_element(values.begin(), nth, values.end());
  return *nth;
}

// A plain radix-2 transform, in place; the size must be a power of two.
inline void Transform(std::vector<std::complex<double>>& data) {
  const size_t n = data.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(data[i], data[j]);
  }
  for (size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / double(length));
    for (size_t start = 0; start < n; start += length) {
      std::complex<double> w = 1;
      for (size_t k = 0; k < length / 2; ++k, w *= turn) {
        const auto even = data[start + k], odd = data[start + k + length / 2] * w;
        data[start + k] = even + odd;
        data[start + k + length / 2] = even - odd;
      }
    }
  }
}

// Half-octave bands from 200 Hz to 16 kHz: about the width over which one sound hides another,
// erring wide. Below 200 Hz the drums and the bass of the music own the field anyway.
inline constexpr int kBands = 13;
using Bands = std::array<float, kBands>;
inline double BandEdge(int band) { return std::min(200 * std::exp2(band / 2.0), 16000.0); }

// How much louder the ear finds each band than its plain level says (the A curve, at the band's
// middle), so that "a sound's strongest band" means the one a listener notices most.
inline Bands EarWeights() {
  Bands weights;
  for (int band = 0; band < kBands; ++band) {
    const double f2 = BandEdge(band) * BandEdge(band + 1);
    const double a = 12194.0 * 12194 * f2 * f2 /
                     ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) *
                      (f2 + 12194.0 * 12194));
    weights[band] = static_cast<float>(20 * std::log10(a) + 2.0);
  }
  return weights;
}

// The level in each band of windows of 1024 frames (21 ms at 48 kHz) taken every kBandHop frames,
// from interleaved stereo. Each band's level is its power per channel, in decibels of full scale.
inline constexpr size_t kBandHop = 512;
inline std::vector<Bands> BandLevels(std::span<const float> stereo, int rate) {
  constexpr size_t kWindow = 1024, kHop = kBandHop;
  std::vector<double> hann(kWindow);
  double hannPower = 0;
  for (size_t i = 0; i < kWindow; ++i) {
    hann[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / kWindow);
    hannPower += hann[i] * hann[i];
  }
  std::vector<Bands> frames;
  const size_t count = stereo.size() / 2;
  std::vector<std::complex<double>> data(kWindow);
  for (size_t at = 0; at + kWindow <= count; at += kHop) {
    std::array<double, kBands> power = {};
    for (size_t channel = 0; channel < 2; ++channel) {
      for (size_t i = 0; i < kWindow; ++i) data[i] = stereo[2 * (at + i) + channel] * hann[i];
      Transform(data);
      for (size_t bin = 1; bin < kWindow / 2; ++bin) {
        const double hz = double(bin) * rate / kWindow;
        for (int band = 0; band < kBands; ++band) {
          if (hz >= BandEdge(band) && hz < BandEdge(band + 1)) power[band] += std::norm(data[bin]);
        }
      }
    }
    Bands& levels = frames.emplace_back();
    for (int band = 0; band < kBands; ++band) {
      // Two sides of the spectrum, two channels averaged, and the window's own power.
      const double mean = 2 * power[band] / 2 / (hannPower * kWindow);
      levels[band] = static_cast<float>(10 * std::log10(mean + 1e-12));
    }
  }
  return frames;
}

}  // namespace measure
