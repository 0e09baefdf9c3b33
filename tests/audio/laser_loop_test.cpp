// The boss laser hums for as long as its beam is open, which is longer than its sound.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/measure.h"
#include "content/sound_content.h"
#include "engine/audio/audio.h"
#include "engine/audio/wav_file.h"
#include "engine/scene_test.h"
#include "foundation/audio/sound_mgr.h"

namespace ringfall {
namespace {

constexpr int kRate = Audio::kLoopbackRate;
constexpr size_t kFiveMs = kRate / 200, kOneMs = kRate / 1000;

std::vector<float> Left(std::span<const float> stereo) {
  std::vector<float> left;
  for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
  return left;
}

std::vector<float> Changes(std::span<const float> samples) {
  std::vector<float> changes;
  for (size_t i = 1; i < samples.size(); ++i) changes.push_back(samples[i] - samples[i - 1]);
  return changes;
}

struct Range {
  float low = 1000, high = -1000;
  void Add(float value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
};

using LaserLoop = SceneTest;

// The hum's own level swings as its voices beat against each other, so the loop is judged against
// the hum itself: each 5 ms from a little before the first seam on must be no quieter, louder,
// duller or brighter than the hum is anywhere in its first pass. A gap, a click, or the opening
// heard again at a seam or anywhere after one, is all of these.
TEST_F(LaserLoop, TheHumHoldsItsLevelAndItsColourAcrossEverySeam) {
  Audio::OpenLoopback();
  scene.Load(AddSoundManager);
  RunFrames(1);
  SoundMgr& sounds = *SoundMgr::Instance();
  Audio::SetBusVolume(SoundMgr::MusicBus, 0);
  Audio::Record(0.1f);

  const WavFile clip(AudioClip::Load("BOSSLASER").File());
  const double loopStart = static_cast<double>(clip.LoopStart()) / clip.SampleRate();
  const double period = clip.Seconds() - loopStart;
  sounds.PlaySound("BOSSLASER");
  const std::vector<float> hum = Left(Audio::Record(10));
  sounds.StopSound("BOSSLASER");

  // The clip first goes back to its loop's start here.
  const double firstSeam = loopStart + period;
  const auto looped = [&](double time) { return time > firstSeam - 0.1; };
  const std::vector<float> changes = Changes(hum);
  Range levels[2], trebles[2];
  // The first second is the beam's opening.
  for (size_t at = kRate; at + kFiveMs <= changes.size(); at += kOneMs) {
    const bool seam = looped(static_cast<double>(at + kFiveMs / 2) / kRate);
    levels[seam].Add(measure::Level(std::span(hum).subspan(at, kFiveMs)));
    trebles[seam].Add(measure::Level(std::span(changes).subspan(at, kFiveMs)));
  }
  std::printf("laser hum 5 ms levels %.1f to %.1f dBFS, once looped %.1f to %.1f\n", levels[0].low,
              levels[0].high, levels[1].low, levels[1].high);
  EXPECT_GT(levels[0].high, -45) << "no hum";
  EXPECT_GT(levels[1].low, levels[0].low - 1.5) << "a gap";
  EXPECT_LT(levels[1].high, levels[0].high + 1.5) << "a new attack";
  EXPECT_GT(trebles[1].low, trebles[0].low - 1.5) << "a dull patch";
  EXPECT_LT(trebles[1].high, trebles[0].high + 1.5) << "a click or a new zap";
}

}  // namespace
}  // namespace ringfall
