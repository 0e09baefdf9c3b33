// Checks what the synthesiser made of the recipes.
#include <gtest/gtest.h>

#include <map>

#include "audio/measure.h"
#include "engine/audio/wav_file.h"
#include "engine/host/assets.h"
#include "foundation/audio/sound_data.h"

namespace ringfall {
namespace {

using measure::Level;
using measure::Peak;

std::vector<float> ReadSamples(const AudioClip& clip) {
  WavFile file(clip.File());
  std::vector<int16_t> raw(file.Frames() * file.Channels());
  file.Read(0, raw);
  std::vector<float> samples(raw.begin(), raw.end());
  for (float& sample : samples) sample /= 32768;
  return samples;
}

// The level of each stretch of `window` samples; stretches begin a quarter of that apart.
std::vector<float> Levels(std::span<const float> samples, size_t window) {
  std::vector<float> levels;
  for (size_t at = 0; at + window <= samples.size(); at += window / 4) {
    levels.push_back(Level(samples.subspan(at, window)));
  }
  return levels;
}

TEST(RenderedSounds, EffectsAreCleanEquallyLoudAndAllDifferent) {
  constexpr size_t kTwentiethOfASecond = 1600;
  const SoundData table = SoundData::Read(Assets::LoadConfig("ScriptableOjbs/SoundData"));
  std::map<std::vector<float>, std::string> heard;
  for (const SoundData::SoundAsset& sound : table.Assets) {
    SCOPED_TRACE(sound.SoundName);
    const std::vector<float> samples = ReadSamples(sound.SoundFile);
    ASSERT_GE(samples.size(), kTwentiethOfASecond);
    EXPECT_LT(Peak(samples), 0.9f);
    EXPECT_LT(Peak({{samples.front(), samples.back()}}), 0.005f) << "it would click";
    EXPECT_NEAR(std::ranges::max(Levels(samples, kTwentiethOfASecond)), -14, 1.5);
    if (sound.IsLoop) {
      std::vector<float> twice = samples;
      twice.insert(twice.end(), samples.begin(), samples.end());
      EXPECT_GT(std::ranges::min(Levels(twice, kTwentiethOfASecond)), -28) << "it has a gap";
    }
    EXPECT_EQ(heard.emplace(samples, sound.SoundName).first->second, sound.SoundName);
  }
  EXPECT_EQ(heard.size(), 30u);
}

TEST(RenderedSounds, MusicIsEvenLeavesHeadroomAndLoopsWithoutAClick) {
  constexpr size_t kBar = 2 * 64000;
  const std::vector<float> bed = ReadSamples(AudioClip::Load("music_bed"));
  for (const std::string name : {"music_bed", "music_normal", "music_level_up", "music_boss"}) {
    SCOPED_TRACE(name);
    const auto clip = AudioClip::Load(name);
    const std::vector<float> samples = ReadSamples(clip);
    EXPECT_GE(clip.Seconds(), 30);
    ASSERT_EQ(samples.size(), bed.size());
    EXPECT_LT(Peak(samples) + Peak(bed), 0.8f);

    const auto [quietest, loudest] = std::ranges::minmax(Levels(samples, kBar));
    EXPECT_NEAR(Level(samples), name == "music_bed" ? -29 : -24, 1.5);
    EXPECT_LT(loudest - quietest, 6);

    // The step across the seam is no greater than those that lead up to it.
    for (size_t channel : {0, 1}) {
      const size_t last = samples.size() - 2 + channel;
      float usual = 0;
      for (size_t i = last - 200; i <= last; i += 2) {
        usual = std::max(usual, std::abs(samples[i] - samples[i - 2]));
      }
      EXPECT_LE(std::abs(samples[channel] - samples[last]), 1.5f * usual);
    }
  }
}

}  // namespace
}  // namespace ringfall
