/*
 * Turns keys into values and carries them to and from what clips change. Track::At finds the value
 * for a time and widens it to a Sample, whose meaning depends on the property's kind. Read and
 * Write must agree on that layout, since blending mixes what one read with what the other will
 * write.
 */
#include "engine/animation/track.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

// Numbers and pairs are widened so that both also read as a scale.
Sample ToSample(float number) { return {number, number, number}; }
Sample ToSample(Vec2 pair) { return {pair.x, pair.y, 1}; }
Sample ToSample(Vec3 v) { return {v.x, v.y, v.z}; }
Sample ToSample(const Color& color) { return {color.r, color.g, color.b, color.a}; }
Sample ToSample(bool on) { return {on ? 1.f : 0.f}; }

template <class T>
T ValueAt(const Keys<T>& keys, float time) {
  size_t next = 0;
  while (next < keys.size() && keys[next].time <= time) ++next;
  // Before the first key its value holds; an empty list would break this.
  if (next == 0) return keys.front().value;
  const Key<T>& from = keys[next - 1];
  // A bool cannot be mixed, so it holds until the next key's time.
  if constexpr (!std::is_same_v<T, bool>) {
    if (next < keys.size()) {
      const Key<T>& to = keys[next];
      // The divisor is above 0, as the loop stopped at a key later than `time`. From 0.2 to 0.6,
      // time 0.3 eases 0.25.
      return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
    }
  }
  return from.value;
}

}  // namespace

Sample Property::Read() const {
  // The target pointer says nothing about its lifetime, so the owner is checked before it is used.
  if (!m_Owner.IsAlive()) return {};
  const auto node = [this] { return static_cast<const Node*>(m_Target); };
  switch (m_Kind) {
    case Kind::Position: return ToSample(node()->LocalPosition());
    case Kind::Angle: return ToSample(node()->LocalRotation().AngleZ());
    case Kind::Scale: return ToSample(node()->LocalScale());
    case Kind::Active: return ToSample(node()->IsActive());
    case Kind::Tint: return ToSample(*static_cast<const Color*>(m_Target));
    case Kind::Number: return ToSample(*static_cast<const float*>(m_Target));
    case Kind::Custom: break;
  }
  return {};
}

void Property::Write(const Sample& value) const {
  if (!m_Owner.IsAlive()) return;
  const auto node = [this] { return static_cast<Node*>(m_Target); };
  const auto [x, y, z, w] = value;
  switch (m_Kind) {
    // Keeps the node's own z, because a sample made from a pair has 1 there.
    case Kind::Position: node()->SetLocalPosition({x, y, node()->LocalPosition().z}); break;
    case Kind::Angle: node()->SetLocalRotation(Quat::AboutZ(x)); break;
    case Kind::Scale: node()->SetLocalScale({x, y, z}); break;
    case Kind::Active: node()->SetActive(x != 0); break;
    case Kind::Tint: *static_cast<Color*>(m_Target) = {x, y, z, w}; break;
    case Kind::Number: *static_cast<float*>(m_Target) = x; break;
    case Kind::Custom: (*static_cast<Setter*>(m_Target))(x); break;
  }
}

Sample Track::At(float time) const {
  return std::visit([time](const auto& list) { return ToSample(ValueAt(list, time)); }, keys);
}

}  // namespace engine
