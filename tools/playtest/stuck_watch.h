#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"
#include "playtest/invariants.h"

namespace ringfall::playtest {

// Finds a game that cannot go on. Each sign of that is also a passing state of a healthy game, so
// it counts only once it has lasted longer than it has any reason to. One watch serves one launch.
class StuckWatch {
 public:
  // Call it a few times a second, with the seconds since the last call.
  Complaint Check(double seconds);

 private:
  void Mind(const std::string& sign, bool shows, double limit);
  void MindScreen();
  void MindRobot();
  void MindObjective();

  // For how long each sign has shown without a break.
  std::map<std::string, double> m_Signs;
  double m_Elapsed = 0;
  Complaint m_Verdict;

  // As of the last check.
  std::string m_Screen;
  engine::Vec2 m_RobotPosition;
  int m_BossBehaviour = 0;
};

}  // namespace ringfall::playtest
