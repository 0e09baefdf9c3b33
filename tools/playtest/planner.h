#pragma once

#include <optional>
#include <vector>

#include "playtest/sight.h"

namespace ringfall::playtest {

// What two thumbs can do at one moment.
struct Move {
  enum class Action { None, Jump, Drop };

  // -1, 0 or 1.
  int direction = 0;
  Action action = Action::None;
};

// A zone to stay in: a box of this half size or, when round, a circle of radius half.x.
struct Zone {
  bool Contains(Vec2 point) const;

  Vec2 center, half;
  bool round = false;
};

struct Pickup {
  Vec2 position;
  float worth;
};

// What the player sees and wants.
struct Situation {
  std::vector<Threat> threats;
  std::vector<Pickup> pickups;
  std::optional<Zone> zone;
  // The place to stand that it heads for, and what each unit nearer to it is worth.
  Vec2 goal;
  float urgency = 0;
  // The weight of danger against all gains.
  float caution = 1;
};

// Imagines the next second for a few dozen ways of moving, with a rough model of the robot's run,
// jump and bounce, and returns the first move of the one that turns out best.
Move PlanMove(const Situation& situation, int lastDirection);

}  // namespace ringfall::playtest
