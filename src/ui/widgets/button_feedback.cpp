/*
 * Plays the click and scales the button when it is pressed and released.
 */
#include "ui/widgets/button_feedback.h"

#include "engine/time/tweens.h"
#include "foundation/audio/sound_mgr.h"

namespace ringfall {
namespace {

constexpr float kPressedScale = 0.85f;
constexpr float kPressSeconds = 0.1f;

}  // namespace

void BtnSound::ClickSound() { SoundMgr::Instance()->PlaySound(IsCancle ? "BTN2" : "BTN"); }

// A button hidden while pressed would otherwise come back shrunk.
void TouchBtn::OnEnable() { GetNode().SetLocalScale(1); }
void TouchBtn::OnBtnDown() { ScaleTo(GetNode(), kPressedScale, kPressSeconds); }
void TouchBtn::OnBtnUp() { ScaleTo(GetNode(), 1, kPressSeconds); }

}  // namespace ringfall
