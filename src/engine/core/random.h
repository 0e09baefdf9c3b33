#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// A small random generator that gives the same numbers for the same seed on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed) : m_State(seed) {}

  uint64_t Next() {
    uint64_t z = m_State += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }
  // From 0 up to, but not including, 1.
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
  float Range(float low, float high) { return low + (high - low) * Value(); }
  // From `low` up to, but not including, `high`; `low` when that range is empty.
  int Int(int low, int high) {
    return high > low ? low + static_cast<int>(Next() % static_cast<uint64_t>(high - low)) : low;
  }
  Vec2 Direction() {
    const float angle = Range(0, 2 * kPi);
    return {std::cos(angle), std::sin(angle)};
  }
  Vec2 InUnitDisc() {
    const Vec2 direction = Direction();
    return direction * std::sqrt(Value());
  }

 private:
  uint64_t m_State;
};

// The running scene's generator, for the rules.
Rng& Random();
// A second one for looks and sounds, so that changing an effect never changes how a seed plays.
Rng& CosmeticRandom();

}  // namespace engine
