#pragma once

#include <filesystem>
#include <span>

#include "samples.h"

namespace synth {

// Writes channels of one length as a 16-bit WAV file. Throws when it cannot.
void WriteWav(const std::filesystem::path& path, std::span<const Samples> channels);

}  // namespace synth
