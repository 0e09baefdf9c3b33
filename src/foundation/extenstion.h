#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "foundation/common.h"
#include "foundation/to_text.h"

namespace engine {
class Body;
class Disc;
class Line;
class Text;
}  // namespace engine

// Small operations on nodes, shapes and lists that the whole game shares.
namespace ringfall::Extenstion {

inline void TrySetActive(Node& go, bool b) {
  if (go.IsActive() != b) go.SetActive(b);
}

constexpr Color SetAlpha(Color color, float a) { return color.WithAlpha(a); }
constexpr Vec3 SetX(Vec3 v, float x) { return {x, v.y, v.z}; }
constexpr Vec3 SetY(Vec3 v, float y) { return {v.x, y, v.z}; }

void SetVelocityX(Body& body, float x);
void SetVelocityY(Body& body, float y);

bool IsSameLayer(const Node& go, std::string_view layerName);
bool IsSameLayers(const Node& go, std::initializer_list<std::string_view> layerNames);

// Things aim with their up axis. These set the world rotation.
void RotateTo(Node& node, Vec3 tarPos);
void RotateToDir(Node& node, Vec3 dir);
void RotateToEuler(Node& node, Vec3 eul);
// Aims from where the node is at the call. The node owns the tween.
Tween DORotateTo(Node& node, Vec3 tarPos, float dur);

// The shape owns these tweens. A disc's angles are in radians.
Tween DOEnd(Line& line, Vec3 tarPos, float dur);
Tween DOEnd(Disc& disc, float end, float dur);
Sequence DOStartEnd(Line& line, Vec3 start, Vec3 end, float dur);
Sequence DOStartEnd(Disc& disc, float start, float end, float dur);

// Counts from 0 up to `value`, one number a frame however long `dur` is. Toward a value in the
// hundreds or more it skips numbers, so that no count takes more than a few seconds.
Task NumbersDOText(Text& text, int64_t value, float dur);

// Throws on an empty list.
template <class T>
T GetRandom(const std::vector<T>& list) {
  return list.at(Random().Int(0, static_cast<int>(list.size())));
}

Rng ClockSeededRng();

// Draws from a generator of its own, so it neither follows nor disturbs the scene's seed.
template <class T>
void ShuffleArray(std::vector<T>& list) {
  Rng generator = ClockSeededRng();
  for (int n = static_cast<int>(list.size()); n > 1; --n) {
    std::iter_swap(list.begin() + generator.Int(0, n), list.begin() + (n - 1));
  }
}

template <class T>
void TryAdd(std::vector<T>& list, const std::type_identity_t<T>& t) {
  if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
}

// Removes the first match only.
template <class T>
void TryRemove(std::vector<T>& list, const std::type_identity_t<T>& t) {
  const auto match = std::find(list.begin(), list.end(), t);
  if (match != list.end()) list.erase(match);
}

}  // namespace ringfall::Extenstion
