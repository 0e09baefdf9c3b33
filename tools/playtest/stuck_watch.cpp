#include "playtest/stuck_watch.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/progression/const.h"
#include "content/world/arena_plan.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "engine/input/input.h"
#include "engine/input/touch_controls.h"
#include "engine/time/clock.h"
#include "playtest/view.h"
#include "ui/forms/pause_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/msg_chack_box.h"

namespace ringfall::playtest {
namespace {

// In seconds: for what should be over at once, for a show that ends by itself, for a screen that
// the player is trying to leave, and for a whole round.
constexpr double kMoment = 3, kShow = 15, kScreen = 90, kRound = 900;

// Running about between rounds is no way on. Nor is the debug form, unless its panel is in the way.
bool CanPressAnything() {
  return std::ranges::any_of(ReachableControls(), [](const Control* control) {
    return dynamic_cast<const Button*>(control) &&
           (DebugPanelIsOpen() || !IsDebugControl(*control));
  });
}

bool HasSomethingToWinBy() {
  const SingleWave* wave = Game().CurWave.get();
  if (auto* hold = dynamic_cast<const HoldZoneWave*>(wave)) return hold->AreaCtrl.IsAlive();
  if (auto* push = dynamic_cast<const TransferZoneWave*>(wave)) return push->TransferArea.IsAlive();
  if (wave->Type() == RoundType::BOSSFight) return Boss();
  return wave->Type() == RoundType::CoundDown ||
         std::ranges::any_of(Game().AllEnemy, &Handle<EnemyObj>::IsAlive);
}

}  // namespace

Complaint StuckWatch::Check(double seconds) {
  m_Elapsed = seconds;
  MindScreen();
  MindRobot();
  MindObjective();
  return m_Verdict;
}

void StuckWatch::Mind(const std::string& sign, bool shows, double limit) {
  double& lasted = m_Signs[sign];
  lasted = shows ? lasted + m_Elapsed : 0;
  if (lasted > limit && !m_Verdict) m_Verdict = fmt::format("{} for {:.0f} s", sign, lasted);
}

void StuckWatch::MindScreen() {
  const bool frozen = Clock::TimeScale() == 0;
  const bool offersRevive = Robot().IsDead() && MsgChackBox::IsShown();
  const bool paused = UIMgr::PauseForm->IsOpen();
  Mind("time has stood still without a form to explain it", frozen && !paused && !offersRevive,
       kMoment);
  Mind("the game has run on under the pause form", paused && !frozen, kMoment);

  const bool inTutorial = TutorialStep() >= 0;
  const bool playing = InArena() && ObjectiveRuns();
  Mind("no round has run and nothing could be pressed",
       !playing && !inTutorial && !CanPressAnything(), kShow);

  // Every player ends up doing what a step asks, and looking for the way out of a menu.
  const std::string screen = ScreenName();
  const bool same = std::exchange(m_Screen, screen) == screen;
  Mind("a step of the tutorial has had no way on", same && inTutorial, kScreen / 3);
  Mind("the screen has not let the player go", same && !playing, 2 * kScreen);
}

void StuckWatch::MindRobot() {
  const PlayerCtrl& robot = Robot();
  const bool playing = InArena() && ObjectiveRuns();
  Mind("the robot has been held in a running round", playing && !robot.CanMove(), kMoment);
  Mind("the stick has been out of reach in a running round", playing && !CanReach(Stick()), kShow);

  const Vec2 position = robot.Position().XY();
  const bool still = std::exchange(m_RobotPosition, position) == position;
  const bool atWall = std::abs(position.x) > Arena::kHalfWidth - 1;
  const bool pushed = Input::Axis(Const::X_Axis) != 0 && !robot.IsCrouching();
  Mind("the robot has not followed the stick", playing && pushed && still && !atWall, kMoment);
}

void StuckWatch::MindObjective() {
  const bool runs = ObjectiveRuns();
  // Time spent paused or dead neither counts against an objective nor excuses it.
  if (runs && !InArena()) m_Elapsed = 0;
  const SingleWave* wave = Game().CurWave.get();
  Mind("the round has had no enemy, zone or boss to win it by", runs && !HasSomethingToWinBy(),
       kShow + (runs ? wave->StartTime + wave->WaitTime : 0));

  const auto* countdown = dynamic_cast<const CountDownWave*>(wave);
  Mind("the round has gone on", runs, countdown ? countdown->CountDownTime + kShow : kRound);
  Mind("the enemies have been frozen", runs && PlayerCtrl::StopEns, kScreen);

  const EnemyBossObj* boss = Boss();
  const int behaviour = boss && boss->CurBehaviour() ? boss->CurBehaviour()->BehaviourID() : -1;
  const bool same = std::exchange(m_BossBehaviour, behaviour) == behaviour;
  Mind("the boss has done one and the same thing", runs && boss && same, kScreen);
}

}  // namespace ringfall::playtest
