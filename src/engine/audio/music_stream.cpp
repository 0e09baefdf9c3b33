/*
 * Adds the layers up in a float buffer, filters the sum and clamps it to 16 bits, one block for
 * each call of Render. Each wanted value is read once per block, approached along a ramp and then
 * stored as reached, so a setter called meanwhile takes effect in the next block.
 */
#include "engine/audio/music_stream.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/asset_error.h"

namespace engine {
namespace {

// The share of each new sample that a filter stage lets in when fully muffled: about 400 Hz.
constexpr float kMuffledOpening = 0.075f;

// Stops one step short of `to`, where the next block begins: 0 to 1 in four steps gives 0, 0.25,
// 0.5, 0.75.
float Ramp(float from, float to, size_t index, size_t count) {
  return from + (to - from) * static_cast<float>(index) / static_cast<float>(count);
}

}  // namespace

MusicStream::MusicStream(std::span<const std::filesystem::path> layers) {
  if (layers.empty()) throw std::invalid_argument("music needs at least one layer");
  for (const std::filesystem::path& path : layers) {
    const WavFile& file = m_Layers.emplace_back(path).file;
    if (file.Channels() != kChannels || file.SampleRate() != SampleRate() ||
        file.Frames() != m_Layers.front().file.Frames()) {
      throw AssetError(path.string() + ": music layers must be stereo and of one length");
    }
  }
}

void MusicStream::Render(std::span<int16_t> block) {
  m_Mix.assign(block.size(), 0);
  for (Layer& layer : m_Layers) {
    const float wanted = layer.wanted;
    // A silent layer costs no disk reads. As the position is shared, it comes back in step with
    // the others.
    if (wanted == 0 && layer.level == 0) continue;
    layer.file.Read(m_Position, block);
    for (size_t i = 0; i < block.size(); ++i) {
      m_Mix[i] += block[i] * Ramp(layer.level, wanted, i, block.size());
    }
    layer.level = wanted;
  }
  // Grows without wrapping, as WavFile::Read takes it modulo the length.
  m_Position += block.size() / kChannels;
  Muffle();
  std::ranges::transform(m_Mix, block.begin(), [](float sample) {
    return static_cast<int16_t>(std::clamp<float>(sample, INT16_MIN, INT16_MAX));
  });
}

void MusicStream::Muffle() {
  // The ear hears ratios of pitch, so the cutoff falls geometrically. An opening of 1 is no filter.
  const float wanted = m_WantedMuffle;
  const float from = std::pow(kMuffledOpening, m_Muffle), to = std::pow(kMuffledOpening, wanted);
  m_Muffle = wanted;
  for (size_t i = 0; i < m_Mix.size(); ++i) {
    const float opening = Ramp(from, to, i, m_Mix.size());
    // Each stage filters the output of the one before, and left and right keep separate stages.
    for (float& stage : m_FilterStages[i % kChannels]) {
      stage += (m_Mix[i] - stage) * opening;
      m_Mix[i] = stage;
    }
  }
}

}  // namespace engine
