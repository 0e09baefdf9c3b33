#pragma once

#include "playtest/fighter.h"
#include "playtest/player.h"

namespace engine {
class Control;
}

namespace ringfall::playtest {

// Finds its way through the tutorial and the menus, and starts game after game. The skilled one
// fights, takes cards, revives and shops; the idle one does none of that.
class SteadyPlayer : public Player {
 public:
  enum class Effort { Idle, Skilled };

  SteadyPlayer(GameDriver& driver, uint64_t seed, Effort effort)
      : m_Driver(driver), m_Fighter(driver, seed), m_Skilled(effort == Effort::Skilled) {}

  void Launch() override { m_Driver.Launch(); }
  void Act() override;
  // Lifts its fingers, before someone else takes over.
  void Rest() { m_Fighter.Rest(); }

 private:
  bool ShouldFight() const;
  // The control to press next, if any.
  Control* Choose() const;
  Control* ChooseAnswer() const;

  GameDriver& m_Driver;
  Fighter m_Fighter;
  bool m_Skilled;
};

}  // namespace ringfall::playtest
