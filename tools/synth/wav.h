#pragma once

#include <filesystem>
#include <span>

#include "samples.h"

namespace synth {

// Writes channels of one length as a 16-bit WAV file. Throws when it cannot. A `loopStart` above 0
// is written in a sampler chunk after the samples: a loop from that frame to the last.
void WriteWav(const std::filesystem::path& path, std::span<const Samples> channels,
              size_t loopStart = 0);

}  // namespace synth
