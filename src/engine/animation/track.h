#pragma once

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/ease.h"

namespace engine {

// A value at a time of a clip, reached from the key before it with `ease`.
template <class T>
struct Key {
  float time;
  T value;
  Ease ease = Ease::InOutSine;
};
template <class T>
using Keys = std::vector<Key<T>>;

// The value of any property, in as many of the four numbers as it needs.
struct Sample {
  float x = 0, y = 0, z = 0, w = 0;

  Sample operator+(const Sample& s) const { return {x + s.x, y + s.y, z + s.z, w + s.w}; }
  Sample operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
};

// One thing that clips can change. Once its owner is gone, reading and writing do nothing.
class Property {
 public:
  using Setter = std::function<void(float)>;
  enum class Kind { Position, Angle, Scale, Active, Tint, Number, Custom };

  // `target` is a Node for the first four kinds, then a Color, a float and a Setter.
  Property(Kind kind, const Object& owner, void* target)
      : m_Kind(kind), m_Owner(owner.GetLifeline()), m_Target(target) {}

  Kind GetKind() const { return m_Kind; }
  // A custom property cannot be read.
  Sample Read() const;
  void Write(const Sample& value) const;
  bool operator==(const Property&) const = default;

 private:
  Kind m_Kind;
  Lifeline m_Owner;
  void* m_Target;
};

// The course of one property through a clip: at least one key, in order of time.
struct Track {
  // Flat before the first key and after the last.
  Sample At(float time) const;

  Property property;
  std::variant<Keys<float>, Keys<Vec2>, Keys<Color>, Keys<bool>> keys;
  // What a custom property points at.
  std::unique_ptr<Property::Setter> setter;
};

}  // namespace engine
