// Listens to the engine's real mix through the loopback device.
#include <chrono>
#include <filesystem>
#include <thread>

#include "audio/measure.h"
#include "engine/audio/audio.h"
#include "engine/audio/music_stream.h"
#include "engine/core/asset_error.h"
#include "engine/scene_test.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

using measure::kSilence;
using measure::Level;

// Each source or emitter gets a node of its own. Listen and SettledLevel read through
// Audio::Record, so a test that uses them opens the loopback device first; the helpers leave that
// out because some tests run without it.
class AudioOutput : public SceneTest {
 protected:
  AudioSource& AddSource(std::string_view clip) {
    auto& source = AddNode().Add<AudioSource>();
    source.clip = AudioClip::Load(clip);
    // The tests pass this same name to Audio::SetMixerDecibels, which is how they reach the
    // sources made here.
    source.mixerParameter = "Effects";
    return source;
  }
  MusicEmitter& AddMusic() {
    return AddNode().Add<MusicEmitter>(
        MusicDefinition{.bed = AudioClip::Load("music_bed"),
                        .layers = {{"Drums", AudioClip::Load("music_normal")}},
                        .muffleParameter = "Muffle",
                        .bus = "bus:/Music"});
  }
  // Starts a source or the music afresh, and records it once the start has settled.
  template <class T>
  static std::vector<float> Listen(T& player) {
    // The first 0.05 s is recorded and dropped, so the start itself does not weigh on the level.
    player.Play();
    Audio::Record(0.05f);
    return Audio::Record(0.5f);
  }
  // What is left once a change has had time to be smoothed in.
  static float SettledLevel() {
    Audio::Record(0.1f);
    return Level(Audio::Record(0.1f));
  }
};

TEST_F(AudioOutput, AVoiceSoundsForItsLengthInRealTimeWithoutASoundCard) {
  AudioSource& source = AddSource("ROUNDWIN");
  source.pitch = 2;
  // Game time stands still from here, so the voice can only run out if its length is counted in
  // real time.
  Clock::SetTimeScale(0);
  source.Play();
  // At pitch 2 the clip lasts half its length. This stops 0.05 s short of the end, the five paused
  // seconds must use up none of that, and the 0.1 s afterwards carries the voice 0.05 s past it.
  RunSeconds(source.clip.Seconds() / 2 - 0.05f);
  Audio::SetPaused(true);
  RunSeconds(5);
  Audio::SetPaused(false);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  RunSeconds(5);
  EXPECT_TRUE(source.IsPlaying());
  source.GetNode().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioOutput, EffectsFollowTheirVolumeAndTheMixerButNotTheBuses) {
  Audio::OpenLoopback();
  AudioSource& source = AddSource("BOSSLASER");
  const float full = Level(Listen(source));
  EXPECT_GT(full, -25);
  // Were effects routed through the buses, every level below would be silence.
  Audio::SetBusVolume("bus:/", 0);
  source.volume = 0.5f;
  // Half the amplitude is 20 * log10(0.5), about -6 dB; the mixer's -10 dB then adds to it, giving
  // -16.
  EXPECT_NEAR(Level(Listen(source)), full - 6, 0.2);
  Audio::SetMixerDecibels("Effects", -10);
  EXPECT_NEAR(Level(Listen(source)), full - 16, 0.2);

  Audio::SetMixerDecibels("Effects", -80);
  EXPECT_LT(SettledLevel(), kSilence) << "the mixer reaches a voice that is already sounding";
  source.Stop();
  // The mixer is opened again after the stop, so the silence can only come from the stop itself.
  Audio::SetMixerDecibels("Effects", 0);
  EXPECT_LT(SettledLevel(), kSilence) << "but not a stopped one";
}

TEST_F(AudioOutput, CopiesOfAClipThatStartInOneFrameShareTheLevelOfOne) {
  Audio::OpenLoopback();
  std::vector<AudioSource*> copies;
  for (int i = 0; i < 4; ++i) copies.push_back(&AddSource("ENDIE"));
  copies[0]->Play();
  const float one = Level(Audio::Record(0.5f));
  RunFrames(30);
  for (AudioSource* copy : copies) copy->Play();
  // Started together, the four add up sample for sample: twice the amplitude of one, not four
  // times.
  EXPECT_NEAR(Level(Audio::Record(0.5f)), one + 6, 0.2);

  RunFrames(30);
  copies[0]->Play();
  // One frame between the starts is enough to end the sharing. Two whole copies double the
  // amplitude, which is 6 dB; if either were turned down, the sum would fall short.
  RunFrames(1);
  copies[1]->Play();
  EXPECT_NEAR(Level(Audio::Record(0.5f)), one + 6, 0.2) << "a frame apart, each is whole";
}

TEST_F(AudioOutput, PitchShortensAVoiceAndALoopGoesOnUntilItsNodeIsGone) {
  Audio::OpenLoopback();
  AudioSource& source = AddSource("ENCHARGE");
  source.pitch = 2;
  source.Play();
  // At double pitch this recording spans the whole voice, so nothing may be left for SettledLevel
  // to hear.
  EXPECT_GT(Level(Audio::Record(source.clip.Seconds() / 2)), -30);
  EXPECT_LT(SettledLevel(), kSilence);

  source.loop = true;
  source.Play();
  Audio::Record(1);
  EXPECT_GT(SettledLevel(), -40);
  source.GetNode().Destroy();
  RunFrames(1);
  EXPECT_LT(SettledLevel(), kSilence);
}

TEST_F(AudioOutput, MusicFollowsItsLayersItsBusesAndTheMuffle) {
  Audio::OpenLoopback();
  // Both parameters are set before Listen starts the new emitter, so the recording holds no change
  // from one setting to another.
  const auto listen = [this](float drums, float muffle) {
    MusicEmitter& music = AddMusic();
    music.SetParameter("Drums", drums);
    music.SetParameter("Muffle", muffle);
    return Listen(music);
  };
  const std::vector<float> bed = listen(0, 0), full = listen(1, 0);
  EXPECT_GT(Level(bed), -35);
  EXPECT_GT(Level(full), Level(bed) + 4);
  EXPECT_LT(measure::Treble(listen(0, 1)), measure::Treble(bed) - 8);
  const std::vector<float> muffled = listen(1, 1);
  EXPECT_LT(measure::Treble(muffled), measure::Treble(full) - 15);
  // Treble falls by more than 15 dB while the level loses less than 6: the muffle takes the high
  // tones and leaves most of the loudness.
  EXPECT_GT(Level(muffled), Level(full) - 6);

  Audio::SetBusVolume("bus:/Music", 0.5f);
  Audio::SetBusVolume("bus:/", 0.5f);
  // This name is only the beginning of "bus:/Music", not a parent of it. Matching paths by their
  // first letters would silence the music here.
  Audio::SetBusVolume("bus:/Mus", 0);
  Audio::SetMixerDecibels("Effects", -80);
  // The two halved buses multiply to a quarter of the amplitude, which is -12 dB. The effects
  // mixer at -80 must play no part.
  EXPECT_NEAR(Level(listen(1, 0)), Level(full) - 12, 0.2);
}

TEST_F(AudioOutput, ThePauseHoldsEffectsAndMusicWhereTheyAre) {
  Audio::OpenLoopback();
  AddMusic().Play();
  AudioSource& source = AddSource("ROUNDWIN");
  source.Play();
  Audio::Record(0.1f);
  Audio::SetPaused(true);
  // A source started during the pause must keep quiet too, not just those that were already
  // sounding.
  AddSource("BTN").Play();
  EXPECT_LT(Level(Audio::Record(3)), kSilence);
  Audio::SetPaused(false);
  EXPECT_GT(SettledLevel(), -24) << "the effect goes on";
  Audio::Record(3);
  // The bed's file is itself expected to lie near -29 dBFS. The upper limit of -24 is where the
  // check before it begins, so the effect has to be over by now.
  EXPECT_NEAR(SettledLevel(), -29, 5) << "and so does the music";
}

TEST_F(AudioOutput, TheStreamRepeatsItsFileExactlyAcrossTheEnd) {
  const std::filesystem::path files[] = {AudioClip::Load("music_boss").File()};
  WavFile file(files[0]);
  MusicStream stream(files);
  stream.SetLevel(0, 1);
  // Two samples make a frame. The first block ends 100 frames before the end of the file, so the
  // second holds the last 100 frames and then the first 200, with the seam inside it.
  std::vector<int16_t> block(2 * (file.Frames() - 100));
  stream.Render(block);
  block.resize(2 * 300);
  stream.Render(block);

  std::vector<int16_t> expected(block.size());
  file.Read(file.Frames() - 100, std::span(expected).first(2 * 100));
  file.Read(0, std::span(expected).last(2 * 200));
  EXPECT_EQ(block, expected);
}

TEST_F(AudioOutput, MissingCutAndMismatchedFilesAreAssetErrors) {
  EXPECT_THROW(AudioClip::Load("no such sound"), AssetError);
  const auto cut = std::filesystem::path(testing::TempDir()) / "ringfall_cut_short.wav";
  std::filesystem::copy_file(AudioClip::Load("BTN").File(), cut,
                             std::filesystem::copy_options::overwrite_existing);
  // The longer cut comes first, since resizing can shorten the file again but not bring back what
  // was cut off. Ten bytes cannot hold even the 12-byte RIFF header.
  for (size_t size : {100, 10}) {
    std::filesystem::resize_file(cut, size);
    EXPECT_THROW(WavFile{cut}, AssetError);
  }
  std::filesystem::remove(cut);
  // BTN loads well as a clip; it is refused only as the bed of a piece of music.
  EXPECT_THROW(MusicEmitter({.bed = AudioClip::Load("BTN")}), AssetError);
}

// The drivers are chosen once in a process, so this needs a fresh one.
using AudioOutputDeathTest = AudioOutput;
TEST_F(AudioOutputDeathTest, WithoutADeviceOneLineIsPrintedAndVoicesStillRun) {
  // In this style the child runs the test program afresh instead of going on from a fork, so no
  // driver has been chosen in it yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [this] {
    // This has to be set before the device opens, while OpenAL Soft can still take it into
    // account.
    setenv("ALSOFT_DRIVERS", "none", 1);
    Audio::OpenDevice();
    // Waits for the log line for about 10 s at most, 1000 rounds of 10 ms.
    for (int i = 0; i < 1000 && log.lines.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Audio::Update();
    }
    AudioSource& source = AddSource("BTN");
    source.Play();
    Audio::Update();
    // The exit code carries the answer out of the child: 0 if the voice is running without a
    // device. _Exit also skips the usual teardown, which might print more.
    std::_Exit(source.IsPlaying() ? 0 : 1);
  };
  // The anchors and the [^\n] parts allow exactly one line of output, so a second message fails
  // the test as well.
  EXPECT_EXIT(run(), testing::ExitedWithCode(0), "^[^\n]*No sound device[^\n]*\n$");
}

}  // namespace
}  // namespace engine
