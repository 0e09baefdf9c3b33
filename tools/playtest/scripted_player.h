#pragma once

#include <string>

#include "harness/game_driver.h"
#include "playtest/player.h"

namespace engine {
class Control;
}

namespace ringfall::playtest {

// A short and always equal way through every moment at which the game saves: the tutorial, won
// rounds and their cards, a lost game and its reward, a purchase in the shop and the settings. It
// goes on from whatever the saves hold, so that it can be stopped anywhere and started again, and
// it tells what it does on the standard output. Given a screen to hold on ("settings" once it has
// moved the music's volume, or "game-over"), it stays there until the program is asked to quit.
class ScriptedPlayer : public Player {
 public:
  ScriptedPlayer(GameDriver& driver, std::string holdOn)
      : m_Driver(driver), m_HoldOn(std::move(holdOn)) {}

  void Launch() override;
  void Act() override;

 private:
  // The control to press next, if any.
  Control* Choose();
  Control* ChooseAtHome();
  void Hold(const std::string& screen, const std::string& news);

  GameDriver& m_Driver;
  std::string m_HoldOn;
  bool m_Holding = false;
  // What it has done since the launch.
  bool m_Tuned = false, m_Shopped = false;
};

}  // namespace ringfall::playtest
