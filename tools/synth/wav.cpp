#include "wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {

void WriteWav(const std::filesystem::path& path, std::span<const Samples> channels) {
  std::string bytes;
  const auto put = [&bytes](size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  const size_t frameBytes = 2 * channels.size();
  const size_t dataBytes = frameBytes * channels[0].size();

  bytes += "RIFF";
  put(36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // The size of this chunk.
  put(1, 2);   // Plain PCM.
  put(channels.size(), 2);
  put(kSampleRate, 4);
  put(kSampleRate * frameBytes, 4);
  put(frameBytes, 2);
  put(16, 2);  // Bits in a sample.
  bytes += "data";
  put(dataBytes, 4);
  for (size_t frame = 0; frame < channels[0].size(); ++frame) {
    for (const Samples& channel : channels) {
      put(static_cast<uint16_t>(std::lrint(channel[frame] * INT16_MAX)), 2);
    }
  }

  std::ofstream file(path, std::ios::binary);
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth
