#include "wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {

void WriteWav(const std::filesystem::path& path, std::span<const Samples> channels,
              size_t loopStart) {
  std::string bytes;
  const auto put = [&bytes](size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  const size_t frameBytes = 2 * channels.size();
  const size_t dataBytes = frameBytes * channels[0].size();
  constexpr size_t kSamplerBytes = 36 + 24;  // the chunk's fields, then one loop
  const size_t extraBytes = loopStart > 0 ? 8 + kSamplerBytes : 0;

  bytes += "RIFF";
  put(36 + dataBytes + extraBytes, 4);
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
  if (loopStart > 0) {
    bytes += "smpl";
    put(kSamplerBytes, 4);
    for (int field = 0; field < 2; ++field) put(0, 4);  // no maker, no product
    put(1'000'000'000 / kSampleRate, 4);                // nanoseconds a frame
    put(60, 4);                                         // the unshifted pitch, as a MIDI note
    for (int field = 0; field < 3; ++field) put(0, 4);  // no fine pitch, no time code
    put(1, 4);                                          // one loop
    put(0, 4);                                          // no sampler data
    put(0, 4);                                          // the loop's number
    put(0, 4);                                          // forwards
    put(loopStart, 4);
    put(channels[0].size() - 1, 4);  // the last frame of the loop, which is the last one
    put(0, 4);                       // no fraction
    put(0, 4);                       // for ever
  }

  std::ofstream file(path, std::ios::binary);
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth
