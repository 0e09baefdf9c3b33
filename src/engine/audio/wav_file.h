#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace engine {

// An open 16-bit WAV file. Only its header is held in memory; samples are read when asked for.
class WavFile {
 public:
  // Throws an AssetError when the file is missing, cut short or of another format.
  explicit WavFile(const std::filesystem::path& path);

  int Channels() const { return m_Channels; }
  int SampleRate() const { return m_SampleRate; }
  size_t Frames() const { return m_Frames; }
  float Seconds() const { return static_cast<float>(m_Frames) / static_cast<float>(m_SampleRate); }
  // Where a looping voice goes back to at the end: a sampler chunk after the samples may set it
  // past the start, so that an opening is heard once and only what follows it repeats.
  size_t LoopStart() const { return m_LoopStart; }

  // Fills `samples` (channels interleaved) from frame `first` on, going round at the file's end.
  // What cannot be read comes back as silence.
  void Read(size_t first, std::span<int16_t> samples);

 private:
  std::ifstream m_File;
  int m_Channels = 0;
  int m_SampleRate = 0;
  size_t m_Frames = 0;
  size_t m_LoopStart = 0;
};

}  // namespace engine
