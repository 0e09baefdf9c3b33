#pragma once

#include <vector>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutSine,
  OutCirc,
  OutBack,
  OutBounce,
  Hold,  // stays at 0 until the very end
};

// Maps progress from 0 to 1 onto 0 to 1, overshooting on the way for OutBack.
float Eased(Ease ease, float t);

// A smooth curve through keys given in order of time, each with its slope. Flat beyond its ends;
// without keys it is the straight line from (0, 0) to (1, 1).
class Curve {
 public:
  struct Key {
    float time, value, slope;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {}

  float At(float time) const;

 private:
  std::vector<Key> m_Keys;
};

}  // namespace engine
