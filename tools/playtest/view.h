#pragma once

#include <string>
#include <vector>

#include "battle/player/player_ctrl.h"
#include "battle/rounds/game_mgr.h"
#include "engine/canvas/controls.h"

// What the players and the checks may ask about the running game. Nothing here changes it.
namespace ringfall::playtest {

inline GameMgr& Game() { return *GameMgr::Instance(); }
inline PlayerCtrl& Robot() { return Game().CurPlayerObj(); }

// From the end of a round's intro until the round is won or the game ends.
bool ObjectiveRuns();
// A game is on, unpaused, with the robot alive and no cards shown.
bool InArena();
// The tutorial's step on screen, or -1.
int TutorialStep();
bool InEndlessRounds();
// The living boss, or null.
EnemyBossObj* Boss();
Control& Stick();
Vec2 JumpButtonCenter();

// The topmost screen, as in "home", "cards", "tutorial-3" or "shop-question". "dying" is a death
// with a revive left, and "lost" one without, until the results come up.
std::string ScreenName();
std::string ObjectiveName();

// The controls that a finger could work now.
std::vector<Control*> ReachableControls();
bool CanReach(const Control& control);
bool DebugPanelIsOpen();
bool IsDebugControl(const Control& control);

}  // namespace ringfall::playtest
