#pragma once

#include <deque>
#include <vector>

#include "engine/core/random.h"
#include "foundation/common.h"

namespace ringfall::playtest {

// Something to keep clear of or to bounce on: all points within `radius` of a line, which for most
// things is a single point.
struct Threat {
  enum class Kind {
    Enemy,    // harmless to the ball, which bounces on it; also a yellow bullet
    Shield,   // a shielded boss, which throws the ball back
    Shot,     // hurts in any case
    Charge,   // the announced path of an enemy
    Warning,  // the announced path of a shot
  };

  // Where it will be in `seconds` if it goes on as it does.
  Threat After(float seconds) const;
  // Negative inside.
  float GapTo(Vec2 point) const;

  Handle<Node> node;
  Kind kind = Kind::Enemy;
  Vec2 from, to;
  float radius = 0;
  // The gun aims at it.
  bool isTarget = false;
  // What a bounce on it is worth, as a share of a kill.
  float prize = 0;

  Vec2 velocity;
  bool falls = false;
  // A beam turns about its pivot, in radians a second.
  bool isBeam = false;
  Vec2 pivot;
  float spin = 0;
};

// A person's eyes. They report the arena as it was a reaction time ago, carried forward by
// misjudged speeds, and follow only the few nearest threats.
class Sight {
 public:
  static constexpr float kGlanceSeconds = 0.1f;

  explicit Sight(uint64_t seed) : m_Random(seed) {}

  // Call it every kGlanceSeconds.
  std::vector<Threat> Glance();
  void Forget() { m_Glances.clear(); }

 private:
  struct Impression {
    double time;
    std::vector<Threat> threats;
  };

  Rng m_Random;
  std::deque<Impression> m_Glances;
};

}  // namespace ringfall::playtest
