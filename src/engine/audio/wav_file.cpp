#include "engine/audio/wav_file.h"

#include <algorithm>
#include <bit>
#include <string_view>

#include "engine/core/asset_error.h"

namespace engine {
namespace {

// The plain header, with no optional chunks.
struct Header {
  char riff[4];
  uint32_t fileSize;
  char waveFormat[8];
  uint32_t formatSize;
  uint16_t encoding;
  uint16_t channels;
  int32_t sampleRate;
  uint32_t bytesPerSecond;
  uint16_t bytesPerFrame;
  uint16_t bitsPerSample;
  char data[4];
  uint32_t dataSize;
};
static_assert(sizeof(Header) == 44 && std::endian::native == std::endian::little);

bool IsPlayable(const Header& header) {
  constexpr int kPlainPcm = 1;
  return std::string_view(header.waveFormat, sizeof header.waveFormat) == "WAVEfmt " &&
         std::string_view(header.data, sizeof header.data) == "data" &&
         header.encoding == kPlainPcm && header.bitsPerSample == 16 && header.sampleRate > 0 &&
         (header.channels == 1 || header.channels == 2) &&
         header.dataSize >= header.channels * sizeof(int16_t);
}

}  // namespace

WavFile::WavFile(const std::filesystem::path& path) : m_File(path, std::ios::binary) {
  if (!m_File) throw AssetError(path.string() + ": cannot be opened");
  Header header = {};
  m_File.read(reinterpret_cast<char*>(&header), sizeof header);
  if (!IsPlayable(header) || std::filesystem::file_size(path) < sizeof header + header.dataSize) {
    throw AssetError(path.string() + ": not a whole 16-bit WAV file");
  }
  m_Channels = header.channels;
  m_SampleRate = header.sampleRate;
  m_Frames = header.dataSize / (header.channels * sizeof(int16_t));
}

void WavFile::Read(size_t first, std::span<int16_t> samples) {
  std::ranges::fill(samples, 0);
  for (size_t frame = first % m_Frames; !samples.empty(); frame = 0) {
    const auto part = samples.first(std::min(samples.size(), (m_Frames - frame) * m_Channels));
    m_File.clear();
    m_File.seekg(
        static_cast<std::streamoff>(sizeof(Header) + frame * m_Channels * sizeof(int16_t)));
    m_File.read(reinterpret_cast<char*>(part.data()),
                static_cast<std::streamsize>(part.size_bytes()));
    samples = samples.subspan(part.size());
  }
}

}  // namespace engine
