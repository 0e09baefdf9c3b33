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
  return measure::Levels(samples, window, window / 4);
}

// What repeats of a looping effect: a steady sound with no attack or fade of its own, whose end
// runs on into its start as if there were no seam, judged by 5 ms at a time.
void ExpectSeamless(std::span<const float> samples, size_t loopStart) {
  constexpr size_t kFiveMs = 160, kSeamSpan = 3200;
  const std::span<const float> loop = samples.subspan(loopStart);
  // Its last 5 ms lead into its start just as the 5 ms before the loop do the first time round:
  // every partial is where it would be.
  std::vector<float> mismatch(kFiveMs);
  for (size_t i = 0; i < kFiveMs; ++i) {
    mismatch[i] = loop[loop.size() - kFiveMs + i] - samples[loopStart - kFiveMs + i];
  }
  EXPECT_LT(Level(mismatch), Level(loop.last(kFiveMs)) - 20) << "it jumps at the seam";

  const auto [quietest, loudest] = std::ranges::minmax(Levels(loop, 3200));
  EXPECT_LT(loudest - quietest, 3) << "it rises or fades";

  // The loop twice over, so that its seam lies in the middle.
  std::vector<float> twice(loop.begin(), loop.end());
  twice.insert(twice.end(), loop.begin(), loop.end());
  std::vector<float> changes;
  for (size_t i = 1; i < twice.size(); ++i) changes.push_back(twice[i] - twice[i - 1]);
  const auto span = [](const std::vector<float>& all, size_t from, size_t to) {
    return std::span(all).subspan(from, to - from);
  };
  const size_t seam = loop.size();
  for (const std::vector<float>* measured : {&twice, &changes}) {
    const auto [low, high] =
        std::ranges::minmax(Levels(span(*measured, 0, seam - kSeamSpan), kFiveMs));
    const auto across = Levels(span(*measured, seam - kSeamSpan, seam + kSeamSpan), kFiveMs);
    EXPECT_GT(std::ranges::min(across), low - 1.5f) << "a gap at the seam";
    EXPECT_LT(std::ranges::max(across), high + 1.5f) << "a click or an attack at the seam";
  }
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
    EXPECT_LT(std::abs(samples.front()), 0.005f) << "it would click";
    EXPECT_NEAR(std::ranges::max(Levels(samples, kTwentiethOfASecond)), -14, 1.5);
    const size_t loopStart = WavFile(sound.SoundFile.File()).LoopStart();
    if (sound.IsLoop) {
      ASSERT_GT(loopStart, 0u) << "a loop needs an opening of its own";
      ExpectSeamless(samples, loopStart);
    } else {
      EXPECT_EQ(loopStart, 0u);
      EXPECT_LT(std::abs(samples.back()), 0.005f) << "it would click";
    }
    EXPECT_EQ(heard.emplace(samples, sound.SoundName).first->second, sound.SoundName);
  }
  EXPECT_EQ(heard.size(), 30u);
}

// Coins chime high already; overtones far above the note, or folded back from beyond what the file
// can hold, only make them shrill.
TEST(RenderedSounds, TheCoinsRingWithoutAShrillEdge) {
  for (const std::string name : {"ADDCOIN", "ADDCOIN2"}) {
    SCOPED_TRACE(name);
    const WavFile file(AudioClip::Load(name).File());
    std::vector<float> stereo;
    for (float sample : ReadSamples(AudioClip::Load(name))) stereo.insert(stereo.end(), 2, sample);
    measure::Bands strongest;
    strongest.fill(measure::kSilence);
    for (const measure::Bands& window : measure::BandLevels(stereo, file.SampleRate())) {
      for (int band = 0; band < measure::kBands; ++band) {
        strongest[band] = std::max(strongest[band], window[band]);
      }
    }
    const float note = *std::max_element(strongest.begin(), strongest.end());
    for (int band = 0; band < measure::kBands; ++band) {
      if (measure::BandEdge(band) < 6000) continue;
      EXPECT_LT(strongest[band], note - 25) << "above " << measure::BandEdge(band) << " Hz";
    }
  }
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

    // Wide enough to fill the space between the ears, and still one piece of music.
    double left = 0, right = 0, both = 0;
    for (size_t i = 0; i < samples.size(); i += 2) {
      left += samples[i] * samples[i];
      right += samples[i + 1] * samples[i + 1];
      both += samples[i] * samples[i + 1];
    }
    const double correlation = both / std::sqrt(left * right);
    EXPECT_GT(correlation, 0.5);
    EXPECT_LT(correlation, 0.8);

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
