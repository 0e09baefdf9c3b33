#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/audio/wav_file.h"

namespace engine {

// Mixes looping stereo layers, read from disk a block at a time, into one stream and muffles it.
// Being one stream, the layers cannot drift apart. The setters may be called from any thread while
// another renders; a change is spread over the next block so that it makes no click.
class MusicStream {
 public:
  static constexpr int kChannels = 2;

  // All layers start silent. Throws unless the files are stereo and alike in rate and length.
  explicit MusicStream(std::span<const std::filesystem::path> layers);

  int SampleRate() const { return m_Layers.front().file.SampleRate(); }
  void SetLevel(size_t layer, float level) { m_Layers.at(layer).wanted = level; }
  // From 0 (clear) to 1 (as if heard through a wall).
  void SetMuffle(float amount) { m_WantedMuffle = amount; }

  // Writes the next block, channels interleaved.
  void Render(std::span<int16_t> block);

 private:
  struct Layer {
    explicit Layer(const std::filesystem::path& path) : file(path) {}
    WavFile file;
    std::atomic<float> wanted = 0;
    float level = 0;
  };

  void Muffle();

  std::deque<Layer> m_Layers;
  size_t m_Position = 0;
  std::vector<float> m_Mix;
  std::atomic<float> m_WantedMuffle = 0;
  float m_Muffle = 0;
  std::array<std::array<float, 3>, kChannels> m_FilterStages = {};
};

}  // namespace engine
