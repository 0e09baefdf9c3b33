#pragma once

#include <array>
#include <string>
#include <vector>

#include "arrivals.h"
#include "engine/core/random.h"
#include "harness/game_driver.h"

namespace ringfall {

class EnemyObj;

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
  // In equal shares.
  static constexpr size_t kEnemyKinds = 6;

  // What the battle went through. Kills are the player's; most enemies die of running into the
  // player, which is no kill. Shots are bullets, whoever fired them; drops are the items that the
  // killed left; effects are the blasts and flashes. An object frame is one object alive at the end
  // of one frame.
  struct Turnover {
    int64_t objectFrames = 0;
    int64_t kills = 0, deaths = 0, shots = 0, drops = 0, effects = 0;

    Turnover operator-(const Turnover& earlier) const;
    // Rates are counts over these.
    double ObjectSeconds() const;
  };

  // The player runs to one end and back in this many frames. How much goes on changes as it
  // runs, so a fair measure takes whole laps.
  static constexpr int kLapFrames = 300;

  // Plays a lap, by which the crowd has spread out and its turnover is steady.
  explicit HeavyBattle(size_t scale);
  ~HeavyBattle();

  // One frame, which has exactly one physics step.
  void RunFrame();
  Counts Alive() const;
  // Since the warm-up.
  Turnover Happened() const { return m_Total - m_WarmUp; }
  // Why the run so far is no fair measure; empty when it is.
  std::string Flaw() const;

 private:
  void StartEndlessRound();
  void KeepPlayerGoing();
  Vec3 Anywhere();
  void RefillEnemies();
  void RefillBullets();
  void RefillItems();
  void CountArrivals();

  size_t m_Scale;
  GameDriver m_Driver;
  Rng m_Random{1};
  std::vector<Handle<Node>> m_PlayerBullets;
  std::array<std::vector<Handle<EnemyObj>>, kEnemyKinds> m_Enemies;
  int64_t m_Frames = 0;
  int64_t m_FirstStep = 0;
  std::string m_Error;
  Object m_Counter;  // owns the handler that counts kills
  Arrivals m_Arrivals;
  Turnover m_Total, m_WarmUp;
  double m_KillsOwed = 0;
  int64_t m_KillsCounted = 0;
};

}  // namespace ringfall
