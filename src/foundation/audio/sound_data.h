#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "foundation/common.h"

namespace engine {
class AssetValue;
}

namespace ringfall {

// The sound table: every effect that the game can play by name.
struct SoundData {
  struct SoundAsset {
    std::string SoundName;
    AudioClip SoundFile;
    bool IsLoop = false;
    int OverlapCount = 0;  // copies that can sound at once; at least 1
    float Volume = 0.8f;
    bool IsRandomPitch = false;
    std::array<float, 2> PitchRange = {0, 0};
  };

  // Throws an AssetError for an entry that could not be played.
  static SoundData Read(const AssetValue& table);

  std::vector<SoundAsset> Assets;
};

}  // namespace ringfall
