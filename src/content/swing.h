#pragma once

#include "engine/animation/clip.h"

namespace ringfall {

// Keys that go from `from` to `to` and back in `length` seconds.
template <class T>
engine::Keys<T> Swing(T from, T to, float length) {
  return {{0, from}, {length / 2, to}, {length, from}};
}

}  // namespace ringfall
