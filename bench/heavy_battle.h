#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "harness/game_driver.h"

namespace ringfall {

// The real game in a round that never ends, crowded with enemies, bullets and items. They fight,
// die and are collected by the game's own rules, and each frame replaces what the last one took.
// The player runs to and fro, shooting, and is healed as fast as it is hurt.
class HeavyBattle {
 public:
  struct Counts {
    size_t enemies = 0, bullets = 0, items = 0;
  };
  // For each unit of the scale.
  static constexpr Counts kCrowd{.enemies = 200, .bullets = 200, .items = 500};

  // Plays until the crowd has spread out and its turnover is steady.
  explicit HeavyBattle(size_t scale);
  ~HeavyBattle();

  // One frame, which has exactly one physics step.
  void RunFrame();
  Counts Alive() const;
  // Why the run so far is no fair measure; empty when it is.
  std::string Flaw() const;

 private:
  void StartEndlessRound();
  void KeepPlayerGoing();
  Vec3 Anywhere();
  void RefillEnemies();
  void RefillBullets();
  void RefillItems();

  size_t m_Scale;
  GameDriver m_Driver;
  Rng m_Random{1};
  std::vector<Handle<Node>> m_PlayerBullets;
  size_t m_Spawned = 0;
  int64_t m_Frames = 0;
  int64_t m_FirstStep = 0;
  std::string m_Error;
};

}  // namespace ringfall
