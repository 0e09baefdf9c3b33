/*
 * Drives the settings and upgrade forms by taps, swipes and keys, then reads the result from
 * sliders, audio buses, the profile and labels. The settings are opened both from the home screen
 * and over a paused round, because closing them must lead back to whichever was beneath. Volumes
 * are also followed across fresh launches. The upgrade test works on the first attribute row and
 * sets the points left before each tap.
 */
#include "ui/forms/setting_form.h"

#include "engine/time/clock.h"
#include "foundation/audio/sound_mgr.h"
#include "ui/forms/pause_form.h"
#include "ui/forms/upgrade_form.h"
#include "ui/menu_test.h"
#include "ui/widgets/attribute_rows.h"

namespace ringfall {
namespace {

class SettingFormTest : public MenuTest {
 protected:
  static SettingForm& Form() { return *UIMgr::SettingForm; }

  void DragToSilence(const Slider& slider) {
    const Vec2 centre = slider.KeyPressPoint();
    // The swipe runs on to the screen's left edge at the same height, so the value ends at exactly
    // 0, which the tests compare without tolerance.
    Swipe(centre, {0, centre.y});
  }
};

// Closing saves the volumes, and so does a quit of the program with the settings still open.
TEST_F(SettingFormTest, VolumesAreKeptByClosingWhichLeadsBackHomeAndByQuitting) {
  LaunchAtHome();
  Press(Home().BtnSetting);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(Form().m_MusicSld->Value(), 0.8f);
  DragToSilence(*Form().m_MusicSld);
  EXPECT_EQ(Audio::BusVolume(SoundMgr::MusicBus), 0);
  EXPECT_TRUE(Shown(Form().m_MusicMute));
  Launch();

  Press(Home().BtnSetting);
  RunSeconds(0.3f);
  EXPECT_EQ(Form().m_MusicSld->Value(), 0);
  Press(Form().m_SoundSld);
  PressKey(KeyName::Escape);
  EXPECT_TRUE(Home().IsOpen());
  // What a quit leaves, the next start finds.
  Launch();
  Press(Home().BtnSetting);
  EXPECT_TRUE(Shown(Form().m_MusicMute));
  EXPECT_FALSE(Shown(Form().m_SoundMute));
  EXPECT_NEAR(Form().m_SoundSld->Value(), 0.5f, 0.01f);
}

TEST_F(SettingFormTest, TheSoundSliderClicksAtItsFirstChangeAndEveryFifth) {
  LaunchAtHome();
  Press(Home().BtnSetting);
  const auto sounding = [](const AudioSource* source) { return source->IsPlaying(); };
  std::vector<int> clicks;
  for (int change = 1; change <= 12; ++change) {
    // Half a second lets the last click die away, so a source found playing below belongs to this
    // change and not to the one before.
    RunSeconds(0.5f);
    Form().m_SoundSld->SetValue(change * 0.05f);
    const auto sources = SoundMgr::Instance()->GetNode().GetAllBelow<AudioSource>();
    if (std::ranges::any_of(sources, sounding)) clicks.push_back(change);
  }
  EXPECT_EQ(clicks, (std::vector{1, 6, 11}));
}

TEST_F(SettingFormTest, WorksOverThePausedGameAndLeavesItPaused) {
  StartQuietRound();
  PressKey(KeyName::Escape);
  Form().Open();
  RunSeconds(0.3f);
  EXPECT_EQ(Form().GetNode().opacity, 1);
  DragToSilence(*Form().m_SoundSld);
  EXPECT_EQ(Profile().SoundVolume, 0);
  PressKey(KeyName::Escape);
  EXPECT_FALSE(Form().IsOpen() || Home().IsOpen());
  EXPECT_TRUE(UIMgr::PauseForm->IsOpen());
  EXPECT_EQ(Clock::TimeScale(), 0);
}

using UpgradeFormTest = MenuTest;

TEST_F(UpgradeFormTest, RowsFollowTheSkillPointsLeft) {
  StartQuietRound([](PlayerData& run) { run.SkillPoints = 1; });
  UIMgr::UpgradeForm->Open();
  RunSeconds(0.3f);
  AttributeSlider& row = *UIMgr::UpgradeForm->mAttributeSliders.front();
  // The points are set before the tap because adding depends on them: with 0 left the row stays at
  // "0", with 1 it reaches "1". Subtracting works with 0 left and stops at "0".
  const auto valueAfter = [&](const Handle<Button>& button, int pointsLeft) {
    Game().OnPlayerUseSP(pointsLeft);
    Press(button);
    return row.mValueTxt->GetText();
  };
  EXPECT_EQ(valueAfter(row.mAddBtn, 0), "0");
  EXPECT_EQ(valueAfter(row.mAddBtn, 1), "1");
  EXPECT_EQ(valueAfter(row.mSubBtn, 0), "0");
  EXPECT_EQ(valueAfter(row.mSubBtn, 0), "0");
}

}  // namespace
}  // namespace ringfall
