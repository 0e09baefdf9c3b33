/*
 * Tests what a touch button does while a finger is on it: the click sounds at touch-down, before
 * the action, and the shrunken button regains its size if it is hidden in mid-press. Both tests
 * use a quiet round.
 */
#include <algorithm>

#include "engine/audio/audio.h"
#include "foundation/audio/sound_mgr.h"
#include "support/game_test.h"
#include "ui/forms/game_form.h"

namespace ringfall {
namespace {

using ButtonFeedbackTest = GameTest;

TEST_F(ButtonFeedbackTest, AButtonClicksAsSoonAsAFingerLands) {
  StartQuietRound();
  RunSeconds(2);
  const auto sounding = [] {
    return std::ranges::count_if(SoundMgr::Instance()->GetNode().GetAllBelow<AudioSource>(),
                                 &AudioSource::IsPlaying);
  };
  const auto before = sounding();
  FingerDown(0, UIMgr::GameForm->m_PauseBtn->GetNode().Get<UiRect>().ScreenCenter());
  RunFrames(1);
  // The finger is still down here, so there is one more sound but no pause yet.
  EXPECT_EQ(sounding(), before + 1);
  EXPECT_EQ(sdk.CountEvents("Pause"), 0);
}

TEST_F(ButtonFeedbackTest, AButtonHiddenWhileItIsPressedComesBackAtFullSize) {
  StartQuietRound();
  const UiRect& jump = *UIMgr::GameForm->m_JumpBtn;
  for (const float held : {0.05f, 0.2f}) {
    FingerDown(0, jump.ScreenCenter());
    RunSeconds(held);
    EXPECT_LT(jump.GetNode().LocalScale().x, 0.95f);
    // This pauses and hides the button under the finger; the second Escape brings it back after
    // the finger has lifted.
    PressKey(KeyName::Escape);
    FingerUp(0, jump.ScreenCenter());
    RunSeconds(0.5f);
    PressKey(KeyName::Escape);
    RunSeconds(0.5f);
    EXPECT_EQ(jump.GetNode().LocalScale().x, 1) << held;
  }
}

}  // namespace
}  // namespace ringfall
