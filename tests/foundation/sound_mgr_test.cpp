/*
 * Checks the sound manager: copies of effects, the music's layers, the low pass and the volumes.
 * The fixture loads the manager into a scene; tests then start and stop sounds by name and look at
 * the audio sources below its node or at the parameters of its music emitter. Fades run on game
 * time, so tests move it with RunSeconds or stop it with the clock's scale. Where the sound itself
 * counts, a loopback records the output and its level is measured.
 */
#include "foundation/audio/sound_mgr.h"

#include "audio/measure.h"
#include "battle/progression/player_servers.h"
#include "content/sound_content.h"
#include "engine/core/asset_error.h"
#include "engine/scene_test.h"
#include "engine/time/clock.h"

namespace ringfall {
namespace {

using enum SoundMgr::BGMType;

class SoundMgrTest : public SceneTest {
 protected:
  SoundMgrTest() {
    scene.Load(AddSoundManager);
    sounds = SoundMgr::Instance();
  }

  float Parameter(std::string_view name) const { return sounds->m_MusicEmitter->Parameter(name); }
  std::vector<float> Layers() const {
    return {Parameter("NV"), Parameter("LvUpV"), Parameter("BossV")};
  }
  std::vector<AudioSource*> Sounding() const {
    auto sources = sounds->GetNode().GetAllBelow<AudioSource>();
    std::erase_if(sources, [](const auto* source) { return !source->IsPlaying(); });
    return sources;
  }

  Handle<SoundMgr> sounds;
};

TEST_F(SoundMgrTest, EverySoundOfTheGamePlaysAndAnUnknownOneIsAnError) {
  for (const char* name :
       {"ADDCOIN",   "ADDCOIN2",    "BALL",     "BOSSJUMP",     "BOSSLASER", "BOSSRUSH",
        "BTN",       "BTN2",        "CROUCH",   "LAND",         "ENCHARGE",  "ENDIE",
        "ENGN",      "ENSHOOT",     "ENHIT",    "ENRUSH",       "EXP",       "HEAL",
        "HITSHILDE", "JUMP",        "LVUP",     "PLAYERCHARGE", "PLAYERDIE", "PLAYERHIT",
        "REVIVE",    "SHILDEBREAK", "ROUNDWIN", "SHOOT",        "SKILP",     "UPGRADE"}) {
    sounds->PlaySound(name);
  }
  EXPECT_EQ(Sounding().size(), 30u);
  EXPECT_THROW(sounds->PlaySound("NOPE"), std::out_of_range);
  EXPECT_THROW(sounds->StopSound("NOPE"), std::out_of_range);
}

TEST_F(SoundMgrTest, ASoundOverlapsUpToItsCountAndStopEndsTheLastCopy) {
  // Stopping a sound that has not been played yet does no harm.
  sounds->StopSound("JUMP");
  // Three copies may sound at once. The fourth request is dropped with a log line instead of
  // cutting one off.
  for (int i = 0; i < 4; ++i) sounds->PlaySound("JUMP");
  const auto copies = Sounding();
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(log.lines, std::vector<std::string>{"JUMP 满了,放不了"});
  EXPECT_NE(copies[0]->pitch, copies[1]->pitch);
  for (const auto* copy : copies) EXPECT_NEAR(copy->pitch, 1, 0.06);

  sounds->StopSound("JUMP");
  // The last copy is already silent, so this second stop does not go on to the one before it.
  sounds->StopSound("JUMP");
  EXPECT_EQ(Sounding(), (std::vector{copies[0], copies[1]}));
  // The jumps have ended by then, and the next one uses the first copy again.
  RunSeconds(1);
  sounds->PlaySound("JUMP");
  EXPECT_EQ(Sounding(), std::vector{copies[0]});
}

TEST_F(SoundMgrTest, ALoopStoppedWhileTimeStandsStillDoesNotComeBack) {
  sounds->PlaySound("BOSSLASER");
  Clock::SetTimeScale(0);
  RunFrames(2);
  sounds->StopSound("BOSSLASER");
  Clock::SetTimeScale(1);
  RunFrames(2);
  EXPECT_TRUE(Sounding().empty());
}

// The pause form and the revive offer stop game time, and the boss laser's hum goes on through
// them. Only the application's own pause holds the effects.
TEST_F(SoundMgrTest, ALoopPlaysOnWhileGameTimeStandsStillAndRestsWithTheApplication) {
  Audio::OpenLoopback();
  RunFrames(1);
  // Without the music, the recorded level is that of the laser alone.
  sounds->SetMusicVolume(0);
  sounds->PlaySound("BOSSLASER");
  const auto level = [] { return measure::Level(Audio::Record(0.5f)); };
  // Passes over the start of the sound, so that the level is taken from its steady part.
  Audio::Record(1.5f);
  const float humming = level();
  ASSERT_GT(humming, -40);

  Clock::SetTimeScale(0);
  RunFrames(30);
  EXPECT_EQ(Sounding().size(), 1u);
  EXPECT_NEAR(level(), humming, 3);
  Audio::SetPaused(true);
  EXPECT_LT(level(), measure::kSilence);
  Audio::SetPaused(false);
  Clock::SetTimeScale(1);
  RunFrames(30);
  EXPECT_NEAR(level(), humming, 3);
}

TEST_F(SoundMgrTest, LayersCrossFadeInOneSecondOfGameTime) {
  sounds->SetBGMState(Normal);
  RunSeconds(1.1f);
  EXPECT_EQ(Layers(), (std::vector<float>{1, 0, 0}));

  sounds->SetBGMState(Boss);
  RunSeconds(0.5f);
  // Halfway through, an even fade would stand at 0.5. This one slows towards its end: 1 - 0.5 *
  // 0.5 = 0.75, and the old layer has the remaining 0.25.
  EXPECT_NEAR(Parameter("BossV"), 0.75f, 0.03f);
  EXPECT_NEAR(Parameter("NV"), 0.25f, 0.03f);
  sounds->SetBGMState(Boss);  // must not start the fade again
  // With the first half second this makes 1.1, enough for one fade. A fade begun again would not
  // be done.
  RunSeconds(0.6f);
  EXPECT_EQ(Layers(), (std::vector<float>{0, 0, 1}));

  Clock::SetTimeScale(0);
  sounds->SetBGMState(None);
  RunSeconds(2);
  EXPECT_EQ(Parameter("BossV"), 1);
  Clock::SetTimeScale(1);
  RunSeconds(1.1f);
  EXPECT_EQ(Layers(), (std::vector<float>{0, 0, 0}));
}

TEST_F(SoundMgrTest, ALayerWhoseFadeOutIsCutShortGoesOnDownToSilence) {
  sounds->SetBGMState(LvUp);
  RunSeconds(1.1f);
  sounds->SetBGMState(None);
  RunSeconds(0.3f);
  // 0.3 seconds into the fade the layer is still well above zero. The new state fades in another
  // layer, and this one must not be left hanging there.
  const float cutAt = Parameter("LvUpV");
  sounds->SetBGMState(Normal);
  RunSeconds(0.1f);
  EXPECT_LT(Parameter("LvUpV"), cutAt);
  EXPECT_GT(Parameter("LvUpV"), 0);
  RunSeconds(1);
  EXPECT_EQ(Layers(), (std::vector<float>{1, 0, 0}));
}

TEST_F(SoundMgrTest, TheLowPassMovesFromWhereItIsAndAnOlderMoveIsNotStopped) {
  sounds->SetEQLow(1, 4);
  RunSeconds(2);
  EXPECT_NEAR(Parameter("LowEQ"), 0.75f, 0.02f);
  sounds->SetEQLow(0, 0.6f);
  RunSeconds(0.3f);
  // Half of the 0.6 seconds leaves a quarter of the way to go: 0.75 * 0.25 is about 0.19. While
  // both moves run, the newer one decides the value.
  EXPECT_NEAR(Parameter("LowEQ"), 0.19f, 0.03f);
  RunSeconds(2);
  // 4.3 seconds after the first call its four-second move has ended too, and as the last one
  // running it leaves its target of 1.
  EXPECT_EQ(Parameter("LowEQ"), 1);
}

TEST_F(SoundMgrTest, VolumesComeFromTheProfileAndGoBackIntoIt) {
  auto& profile = PlayerServers::Init().Data;
  profile.MusicVolume = 0.4f;
  profile.SoundVolume = 0.5f;
  RunFrames(1);
  EXPECT_EQ(Audio::BusVolume("bus:/MusicBus"), 0.4f);
  EXPECT_EQ(Audio::MixerDecibels("Sound"), -10);

  // The volume maps evenly onto -20 to 0 decibels, so 0.05 gives -20 + 20 * 0.05 = -19. Zero drops
  // to -80 instead of -20.
  for (const auto& [volume, decibels] : {std::pair{1.f, 0.f}, {0.05f, -19.f}, {0.f, -80.f}}) {
    sounds->SetSoundVolume(volume);
    EXPECT_FLOAT_EQ(Audio::MixerDecibels("Sound"), decibels);
    EXPECT_EQ(profile.SoundVolume, volume);
  }
  sounds->SetMusicVolume(0.3f);
  EXPECT_EQ(profile.MusicVolume, 0.3f);
}

TEST_F(SoundMgrTest, TheMainVolumeSilencesTheMusicAndTheSoundVolumeEveryCopyOfAnEffect) {
  Audio::OpenLoopback();
  AddSoundManager(scene.Root());  // a second manager must leave the music alone
  RunSeconds(0.1f);
  EXPECT_GT(measure::Level(Audio::Record(0.5f)), -40);

  sounds->SetMainVolume(0);
  sounds->PlaySound("UPGRADE");
  sounds->PlaySound("UPGRADE");
  // The main volume is at zero, so what is heard here are the two effects.
  EXPECT_GT(measure::Level(Audio::Record(0.5f)), -40);
  sounds->SetSoundVolume(0);
  // Lets the change of volume take hold before the level is measured.
  Audio::Record(0.1f);
  EXPECT_LT(measure::Level(Audio::Record(0.5f)), measure::kSilence);
}

TEST_F(SoundMgrTest, ATableWithARepeatedNameOrNoCopiesIsRefused) {
  auto& table = sounds->m_Data.Assets;
  table.push_back(table.front());
  EXPECT_THROW(sounds->InitializeInstance(), AssetError);
  // The repeated name is still in the table, so the first entry's count has to be refused before
  // the repeat is reached.
  table.front().OverlapCount = 0;
  EXPECT_THROW(sounds->InitializeInstance(), std::invalid_argument);
}

}  // namespace
}  // namespace ringfall
