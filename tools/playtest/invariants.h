#pragma once

#include <optional>
#include <string>

// What must hold in every state of the game. Each check returns what is wrong, if anything.
namespace ringfall::playtest {

using Complaint = std::optional<std::string>;

// Coins, points and hit points, and that the robot and the enemies are in the arena. Cheap.
Complaint CheckRules();
// That every node of the scene is at a real place.
Complaint CheckPlaces();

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
