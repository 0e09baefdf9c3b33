#pragma once

#include <optional>
#include <set>
#include <string>

#include "harness/game_driver.h"

namespace ringfall::playtest {

// Follows the games and their rounds, prints a line for each round, and takes the screenshots.
class Chronicle {
 public:
  // Without a folder it takes none.
  Chronicle(GameDriver& driver, std::string shotsDir);

  void AfterFrame();
  // The application has been started anew.
  void AfterLaunch();

  int Games() const { return m_Games; }
  int GamesLost() const { return m_GamesLost; }
  // The most in one game.
  int RoundsWon() const { return m_MostRoundsWon; }
  // Every screen, kind of round and advert that has come up.
  const std::set<std::string>& Seen() const { return m_Seen; }

 private:
  struct Round {
    int number;
    std::string objective;
    double began;
    float damage = 0;
  };

  void FollowRound();
  void EndRound(const char* outcome);
  void FollowScreen();
  void Shoot(const std::string& name);

  GameDriver& m_Driver;
  std::string m_ShotsDir;

  int m_Games = 0, m_GamesLost = 0;
  int m_RoundsWon = 0, m_MostRoundsWon = 0;
  bool m_InGame = false, m_GameOver = false;
  std::optional<Round> m_Round;
  float m_HitPoints = 0;

  std::string m_Screen;
  double m_ScreenOpened = 0;
  std::set<std::string> m_Seen, m_Shot;
};

}  // namespace ringfall::playtest
