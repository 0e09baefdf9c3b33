/*
 * Answers questions about the running game by reading the forms, the game manager and the canvas
 * on each call, with nothing cached. ScreenName builds on FormName, which in turn uses
 * TutorialStep, so the order in which the forms are tested settles which name wins when several
 * are open.
 */
#include "playtest/view.h"

#include "battle/tutorial/game_guide_mgr.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "engine/input/touch_controls.h"
#include "ui/forms/game_form.h"
#include "ui/forms/game_over_form.h"
#include "ui/forms/gm_form.h"
#include "ui/forms/guide_form.h"
#include "ui/forms/home_form.h"
#include "ui/forms/pause_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/forms/setting_form.h"
#include "ui/forms/shop_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/msg_chack_box.h"

namespace ringfall::playtest {
namespace {

std::string FormName() {
  // Steps count from zero but names from one: a GuideStep of 3 is step 2 and reads "tutorial-3".
  if (TutorialStep() >= 0) return "tutorial-" + std::to_string(TutorialStep() + 1);
  if (UIMgr::SettingForm->IsOpen()) return "settings";
  if (UIMgr::ShopForm->IsOpen()) return "shop";
  if (UIMgr::GameOverForm->IsOpen()) {
    return UIMgr::GameOverForm->m_RecHolder->IsActive() ? "game-over" : "reward";
  }
  if (UIMgr::PauseForm->IsOpen()) return "pause";
  if (UIMgr::RandomCardsForm->IsOpen()) return "cards";
  // Tested after the forms that can lie over the arena, which would otherwise be reported as
  // "arena".
  if (UIMgr::GameForm->IsOpen()) {
    if (!Robot().IsDead()) return "arena";
    return Game().ReviveTime > 0 ? "dying" : "lost";
  }
  // The last name is what remains when none of the other forms is open.
  return UIMgr::HomeForm->IsOpen() ? "home" : "payment";
}

}  // namespace

// The wave is looked at only while the game runs. Listeners on OnRoundOver are the sign that the
// round can still be won.
bool ObjectiveRuns() { return Game().IsGameRunning() && Game().CurWave->OnRoundOver.Count() > 0; }

bool InArena() {
  return UIMgr::GameForm->IsOpen() && !Robot().IsDead() && !UIMgr::PauseForm->IsOpen() &&
         !UIMgr::RandomCardsForm->IsOpen();
}

int TutorialStep() { return UIMgr::GuideForm->IsOpen() ? GameGuideMgr::GuideStep - 1 : -1; }

// With 10 waves laid out, round 11 is the first endless one.
bool InEndlessRounds() { return Game().RoundNum() > std::ssize(Game().m_EnSpownsAtrb.Waves); }

EnemyBossObj* Boss() {
  for (const Handle<EnemyObj>& enemy : Game().AllEnemy) {
    // An empty handle gives null here, and the cast passes that on, so it is skipped like an
    // ordinary enemy.
    auto* boss = dynamic_cast<EnemyBossObj*>(enemy.Get());
    if (boss && !boss->IsDead()) return boss;
  }
  return nullptr;
}

Control& Stick() { return UIMgr::GameForm->m_TouchAera->GetNode().Get<FloatingStick>(); }

Vec2 JumpButtonCenter() { return UIMgr::GameForm->m_JumpBtn->ScreenCenter(); }

std::string ScreenName() {
  if (!MsgChackBox::IsShown()) return FormName();
  const std::string form = FormName();
  // With a message box up, "dying" turns into "revive", while "shop" turns into "shop-question".
  return form == "dying" ? "revive" : form + "-question";
}

// Call it only while there is a current wave.
std::string ObjectiveName() {
  switch (Game().CurWave->Type()) {
    case RoundType::CoundDown: return "survive";
    case RoundType::KillUpTo: return "kill";
    case RoundType::HoldArea: return "hold";
    case RoundType::FollowTarget: return "push";
    case RoundType::BOSSFight: return "boss";
    case RoundType::None: break;
  }
  return "none";
}

std::vector<Control*> ReachableControls() {
  // Collects every control below the canvas first, then drops those that CanReach turns down.
  std::vector<Control*> controls = Canvas::Current().GetNode().GetAllBelow<Control>();
  std::erase_if(controls, [](const Control* control) { return !CanReach(*control); });
  return controls;
}

bool CanReach(const Control& control) { return Canvas::Current().CanReach(control); }

bool DebugPanelIsOpen() { return UIMgr::GMForm->m_Panel->IsActiveInHierarchy(); }

bool IsDebugControl(const Control& control) { return control.GetNode().TryGetAbove<GMForm>(); }

}  // namespace ringfall::playtest
