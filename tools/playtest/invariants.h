#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

// What must hold in every state of the game. Each check returns what is wrong, if anything.
namespace ringfall::playtest {

using Complaint = std::optional<std::string>;

// Coins, points, levels and hit points.
Complaint CheckRules();
// That the screens which replace each other are not open together, and no fight is on behind one.
Complaint CheckScreens();
// That every node of the scene is at a real place.
Complaint CheckPlaces();
// That the scene can be drawn: every vertex is a number, and every index has its vertex.
Complaint CheckDrawing();

// Checks that the robot and the enemies stay in the arena. The brood of a big enemy may hatch in a
// wall or the floor, and has until the next physics step to come out.
class ArenaCheck {
 public:
  Complaint Check();

 private:
  int64_t m_PhysicsSteps = 0;
  std::vector<engine::Handle<engine::Node>> m_Strays;
};

// Checks that what the game saves reads back as it was meant.
class SaveCheck {
 public:
  // Takes the stored texts as they are: the game has not written them.
  void Accept();
  Complaint Check();

 private:
  std::optional<std::string> m_Run, m_Profile;
};

}  // namespace ringfall::playtest
