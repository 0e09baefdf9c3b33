// Listens to the effects against the music through the game's own sound manager and the engine's
// real mixer, at the volumes that a new profile starts with. Each cue and each state of the music
// is recorded by itself, so that a cue can be laid over every moment of the music's whole loop:
// below full scale the mixer only adds them, and the last test holds the sum below full scale.
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "audio/measure.h"
#include "content/sound_content.h"
#include "engine/audio/audio.h"
#include "engine/scene_test.h"
#include "foundation/audio/sound_mgr.h"

namespace ringfall {
namespace {

using enum SoundMgr::BGMType;
using measure::Bands;
using measure::kBands;

constexpr float kNewProfileVolume = 0.8f;
constexpr int kRate = Audio::kLoopbackRate;
constexpr float kMusicSeconds = 64;  // the whole loop of the music
constexpr std::string_view kLaserHum = "BOSSLASER-hum";

class CueMix : public SceneTest {
 protected:
  CueMix() {
    Audio::OpenLoopback();
    scene.Load(AddSoundManager);
    sounds = SoundMgr::Instance();
    RunFrames(1);
    SetVolumes(kNewProfileVolume, kNewProfileVolume);
  }

  void SetVolumes(float music, float effects) {
    sounds->SetMusicVolume(music);
    sounds->SetSoundVolume(effects);
  }

  // The music of `state` once its fade has ended.
  std::vector<float> RecordMusic(SoundMgr::BGMType state, float seconds) {
    sounds->SetBGMState(state);
    RunSeconds(1.2f);
    Audio::Record(0.2f);
    return Audio::Record(seconds);
  }

  // One effect by itself, from its start until it has died away. The laser's hum is heard from
  // the end of its opening, for two seconds.
  std::vector<float> RecordCue(std::string_view name) {
    const float music = Audio::BusVolume(SoundMgr::MusicBus);
    Audio::SetBusVolume(SoundMgr::MusicBus, 0);
    Audio::Record(0.2f);
    const bool hum = name == kLaserHum;
    if (hum) name = "BOSSLASER";
    sounds->PlaySound(name);
    if (hum) Audio::Record(1);
    std::vector<float> cue = Audio::Record(name == "BOSSLASER" ? 2 : 3);
    sounds->StopSound(name);
    while (cue.size() > 4096 && std::abs(cue.back()) < 1e-5f) cue.pop_back();
    Audio::SetBusVolume(SoundMgr::MusicBus, music);
    return cue;
  }

  Handle<SoundMgr> sounds;
};

// How far a cue stands out of the music, for each moment at which it may begin.
//
// Both are cut into half-octave bands and windows of 21 ms. The cue is heard by the windows and
// bands in which it is loudest to the ear (within 10 dB of its loudest, A-weighted), and at each
// moment its margin is the most by which one of these rises above the music in the same band at
// the same time. So a cue may stand out by its level, or by an edge in a band the music leaves
// free, and a drum hit that covers one band does not hide a cue that is bright in another.
std::vector<float> Margins(const std::vector<Bands>& cue, const std::vector<Bands>& music) {
  const Bands ear = measure::EarWeights();
  float loudest = measure::kSilence;
  for (const Bands& window : cue) {
    for (int band = 0; band < kBands; ++band) loudest = std::max(loudest, window[band] + ear[band]);
  }
  std::vector<std::pair<size_t, int>> heard;
  for (size_t window = 0; window < cue.size(); ++window) {
    for (int band = 0; band < kBands; ++band) {
      if (cue[window][band] + ear[band] >= loudest - 10) heard.emplace_back(window, band);
    }
  }
  std::vector<float> margins;
  for (size_t start = 0; start < music.size(); ++start) {
    float margin = -200;
    for (const auto& [window, band] : heard) {
      const float under = music[(start + window) % music.size()][band];
      margin = std::max(margin, cue[window][band] - under);
    }
    margins.push_back(margin);
  }
  return margins;
}

// The least margin that each cue must keep at nine moments in ten, over every state of the music.
// 6 dB in the band where the cue is strongest is well past the point where one begins to hear a
// sound through another there (a few decibels below it), so these are heard without listening for
// them. The laser is heard by its opening and then by its hum, for as long as the beam lasts. The
// sounds that answer the player's own moves (jump, crouch, land, clicks) may sit lower, as the
// player knows they are coming.
constexpr float kClear = 6, kPresent = 3;
const std::map<std::string, float> kCues = {
    {"SHOOT", kClear},        {"ENHIT", kClear},
    {"ENDIE", kClear},        {"EXP", kClear},
    {"HEAL", kClear},         {"SKILP", kClear},
    {"PLAYERCHARGE", kClear}, {"PLAYERHIT", kClear},
    {"PLAYERDIE", kClear},    {"REVIVE", kClear},
    {"ENCHARGE", kClear},     {"ENSHOOT", kClear},
    {"ENGN", kClear},         {"ENRUSH", kClear},
    {"BOSSLASER", kClear},    {"BOSSRUSH", kClear},
    {"BOSSJUMP", kClear},     {"HITSHILDE", kClear},
    {"SHILDEBREAK", kClear},  {"BALL", kClear},
    {"ROUNDWIN", kClear},     {"LVUP", kClear},
    {"ADDCOIN", kClear},      {"ADDCOIN2", kClear},
    {"UPGRADE", kClear},      {std::string(kLaserHum), kClear},
    {"JUMP", kPresent},       {"LAND", kPresent},
    {"CROUCH", kPresent},     {"BTN", kPresent},
    {"BTN2", kPresent}};

// The loudness to the ear of a stretch, from its bands, as the power that each window adds.
std::vector<double> EarPowers(const std::vector<Bands>& windows) {
  const Bands ear = measure::EarWeights();
  std::vector<double> powers;
  for (const Bands& window : windows) {
    double power = 0;
    for (int band = 0; band < kBands; ++band)
      power += std::pow(10.0, (window[band] + ear[band]) / 10);
    powers.push_back(power);
  }
  return powers;
}

TEST_F(CueMix, EveryCueStandsOutOfEveryStateOfTheMusic) {
  std::map<std::string, std::vector<Bands>> cues;
  std::vector<float> loudest;
  for (const auto& [name, least] : kCues) {
    cues[name] = measure::BandLevels(RecordCue(name), kRate);
    const auto powers = EarPowers(cues[name]);
    if (name != kLaserHum) loudest.push_back(10 * std::log10(std::ranges::max(powers)));
  }
  // Loud and quiet effects lie close enough that none has to be turned up to reach the others.
  const auto [quietest, loudestOfAll] = std::ranges::minmax(loudest);
  std::printf("effects from %.1f to %.1f dB\n", quietest, loudestOfAll);
  EXPECT_LT(loudestOfAll - quietest, 10);
  for (const auto state : {None, Normal, LvUp, Boss}) {
    const auto music = measure::BandLevels(RecordMusic(state, kMusicSeconds), kRate);
    if (state != None) {
      // The gun at its fastest, five shots a second, stays well under the music that it plays
      // over, so that its edge is heard and not its weight.
      const auto shots = EarPowers(cues["SHOOT"]), beds = EarPowers(music);
      const double windowsPerShot = 0.2 * kRate / measure::kBandHop;
      const double gunfire = std::accumulate(shots.begin(), shots.end(), 0.0) / windowsPerShot;
      const double bed = std::accumulate(beds.begin(), beds.end(), 0.0) / beds.size();
      const double over = 10 * std::log10(gunfire / bed);
      std::printf("gunfire %d %.1f dB\n", static_cast<int>(state), over);
      EXPECT_LT(over, -6) << "constant fire would tire over the music " << static_cast<int>(state);
    }
    for (const auto& [name, least] : kCues) {
      const float margin = measure::Percentile(Margins(cues[name], music), 0.1f);
      std::printf("margin %-12s %d %6.1f dB\n", name.c_str(), static_cast<int>(state), margin);
      EXPECT_GE(margin, least) << name << " over the music " << static_cast<int>(state);
    }
  }
}

// Ten enemies die in one frame: each takes its killing hit and bursts, over the loudest music.
TEST_F(CueMix, ATenKillFrameOverTheBossMusicStaysBelowFullScale) {
  for (const float volume : {kNewProfileVolume, 1.f}) {
    SetVolumes(volume, volume);
    sounds->SetBGMState(Boss);
    RunSeconds(1.2f);
    float peak = 0;
    // At moments spread over the music, so that some fall on its own peaks.
    for (int moment = 0; moment < 16; ++moment) {
      Audio::Record(3.7f);
      for (int kill = 0; kill < 10; ++kill) {
        sounds->PlaySound("ENHIT");
        sounds->PlaySound("ENDIE");
      }
      peak = std::max(peak, measure::Peak(Audio::Record(0.3f)));
      RunSeconds(1);
    }
    std::printf("ten kills at volume %.1f: %.1f dBFS\n", volume, measure::Decibels(peak));
    EXPECT_LT(measure::Decibels(peak), -1) << "at volume " << volume;
  }
}

}  // namespace
}  // namespace ringfall
