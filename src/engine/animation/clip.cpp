/*
 * Builds a clip through chained calls that return the clip itself. The track methods pack a kind,
 * an owner and the address of the target into a Property, and AddTrack checks the keys before it
 * stores them. Events are kept apart from the tracks, in m_Cues.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/drawable.h"

namespace engine {
namespace {

using Kind = Property::Kind;

// Enough for most clips, which then allocate their tracks once.
constexpr size_t kUsualTracks = 4;

}  // namespace

Clip::Clip(std::string name, float length) : m_Name(std::move(name)), m_Length(length) {}

Clip& Clip::Looping() {
  // A clip without length stays unlooped, since it has no time to wrap around.
  m_Looping = m_Length > 0;
  return *this;
}

template <class T>
Clip& Clip::AddTrack(Property property, Keys<T> keys) {
  // Equal times pass, so 0, 0.2, 0.2 is accepted while 0, 0.3, 0.2 throws.
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key<T>::time)) {
    throw std::invalid_argument("a track of clip \"" + m_Name + "\" needs keys in order of time");
  }
  m_Tracks.reserve(kUsualTracks);
  m_Tracks.push_back({std::move(property), std::move(keys)});
  return *this;
}

Clip& Clip::Move(Node& node, Keys<Vec2> keys) {
  return AddTrack({Kind::Position, node, &node}, std::move(keys));
}

Clip& Clip::Turn(Node& node, Keys<float> keys) {
  return AddTrack({Kind::Angle, node, &node}, std::move(keys));
}

Clip& Clip::Scale(Node& node, Keys<float> keys) {
  return AddTrack({Kind::Scale, node, &node}, std::move(keys));
}

Clip& Clip::Stretch(Node& node, Keys<Vec2> keys) {
  // The same kind as in Scale; only the type of the keys differs, Vec2 here and float there.
  return AddTrack({Kind::Scale, node, &node}, std::move(keys));
}

Clip& Clip::Fade(Node& node, Keys<float> keys) {
  return Value(node, node.opacity, std::move(keys));
}

Clip& Clip::Flash(Node& node, Keys<float> keys) { return Value(node, node.flash, std::move(keys)); }

Clip& Clip::Show(Node& node, Keys<bool> keys) {
  return AddTrack({Kind::Active, node, &node}, std::move(keys));
}

Clip& Clip::Tint(Drawable& drawable, Keys<Color> keys) {
  return AddTrack({Kind::Tint, drawable, &drawable.color}, std::move(keys));
}

Clip& Clip::Value(Object& owner, float& field, Keys<float> keys) {
  return AddTrack({Kind::Number, owner, &field}, std::move(keys));
}

Clip& Clip::Value(Object& owner, std::function<void(float)> set, Keys<float> keys) {
  // The Property keeps a bare pointer to the setter, so the setter lives on the heap, where its
  // address survives the growth of m_Tracks.
  auto setter = std::make_unique<Property::Setter>(std::move(set));
  AddTrack({Kind::Custom, owner, setter.get()}, std::move(keys));
  // AddTrack has just appended this track, so back() is the right one to own the setter. If it
  // threw, the local pointer frees the setter.
  m_Tracks.back().setter = std::move(setter);
  return *this;
}

Clip& Clip::Call(float time, std::function<void()> event) {
  // In a clip of 0.3 seconds an event at 0.5 moves to 0.3, as the clip has no later time. Events
  // at equal times keep the order in which they were added, because upper_bound inserts after
  // them.
  time = Clamp(time, 0, m_Length);
  m_Cues.insert(std::ranges::upper_bound(m_Cues, time, {}, &Cue::time), {time, std::move(event)});
  return *this;
}

}  // namespace engine
