/*
 * Checks the header and looks for a loop point when a file is opened, then reads frames straight
 * from disk on request. Read relies on what the constructor has established: the samples follow
 * the header directly, and there is at least one frame. It moves the file's one read position, so
 * an object serves one reader at a time.
 */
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
// The bytes are read straight into the struct, so it must have no padding, and the machine must
// share the format's little-endian order.
static_assert(sizeof(Header) == 44 && std::endian::native == std::endian::little);

// Finding "data" at its fixed place is what rules out extra chunks before the samples. At least
// one whole frame is required because Read divides by the frame count.
bool IsPlayable(const Header& header) {
  constexpr int kPlainPcm = 1;
  return std::string_view(header.waveFormat, sizeof header.waveFormat) == "WAVEfmt " &&
         std::string_view(header.data, sizeof header.data) == "data" &&
         header.encoding == kPlainPcm && header.bitsPerSample == 16 && header.sampleRate > 0 &&
         (header.channels == 1 || header.channels == 2) &&
         header.dataSize >= header.channels * sizeof(int16_t);
}

// The start of the first forward loop of a sampler chunk, if the chunks after the samples hold
// one that runs to the last frame; else 0. Other chunks are passed over.
size_t ReadLoopStart(std::ifstream& file, size_t frames) {
  struct Chunk {
    char id[4];
    uint32_t size;
  };
  struct Loop {
    uint32_t number, kind, start, end, fraction, count;
  };
  constexpr std::streamoff kLoopsAt = 36;
  for (Chunk chunk; file.read(reinterpret_cast<char*>(&chunk), sizeof chunk);) {
    // Chunks are padded to an even length, so one of 5 bytes takes up 6. Reckoned before the loop
    // is read, as that moves the position.
    const std::streamoff next =
        file.tellg() + static_cast<std::streamoff>(chunk.size + chunk.size % 2);
    if (std::string_view(chunk.id, sizeof chunk.id) == "smpl" &&
        chunk.size >= kLoopsAt + sizeof(Loop)) {
      Loop loop = {};
      file.seekg(kLoopsAt, std::ios::cur);
      file.read(reinterpret_cast<char*>(&loop), sizeof loop);
      constexpr uint32_t kForward = 0;
      // The end in the file is the last frame played, so in a clip of 1000 frames it must be 999.
      if (file && loop.kind == kForward && loop.start < loop.end && loop.end + 1 == frames) {
        return loop.start;
      }
    }
    file.seekg(next);
  }
  return 0;
}

}  // namespace

WavFile::WavFile(const std::filesystem::path& path) : m_File(path, std::ios::binary) {
  if (!m_File) throw AssetError(path.string() + ": cannot be opened");
  Header header = {};
  m_File.read(reinterpret_cast<char*>(&header), sizeof header);
  // A file shorter than the header leaves zeros in it and fails the first test. Ten stereo frames
  // are 40 bytes of samples, so that file needs at least 84.
  if (!IsPlayable(header) || std::filesystem::file_size(path) < sizeof header + header.dataSize) {
    throw AssetError(path.string() + ": not a whole 16-bit WAV file");
  }
  m_Channels = header.channels;
  m_SampleRate = header.sampleRate;
  m_Frames = header.dataSize / (header.channels * sizeof(int16_t));
  // Steps over the samples, and the padding byte after an odd size, to the next chunk.
  m_File.seekg(static_cast<std::streamoff>(sizeof header + header.dataSize + header.dataSize % 2));
  m_LoopStart = ReadLoopStart(m_File, m_Frames);
}

void WavFile::Read(size_t first, std::span<int16_t> samples) {
  std::ranges::fill(samples, 0);
  // In a file of 100 frames, frame 250 means frame 50: the first pass reads up to the end, and
  // later ones begin at 0.
  for (size_t frame = first % m_Frames; !samples.empty(); frame = 0) {
    const auto part = samples.first(std::min(samples.size(), (m_Frames - frame) * m_Channels));
    // A read that met the end of the file, as the search for a loop may, leaves the stream failed,
    // and seeking would then do nothing.
    m_File.clear();
    m_File.seekg(
        static_cast<std::streamoff>(sizeof(Header) + frame * m_Channels * sizeof(int16_t)));
    m_File.read(reinterpret_cast<char*>(part.data()),
                static_cast<std::streamsize>(part.size_bytes()));
    samples = samples.subspan(part.size());
  }
}

}  // namespace engine
