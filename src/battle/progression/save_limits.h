#pragma once

#include <cstdint>

// How far the stored numbers can go. Each lies far beyond what any player reaches: coins come at
// a few dozen a game or a hundred an advert, and a round lasts a minute or more. A stored value
// past them, or below zero, can only be damage.
namespace ringfall::SaveLimits {

inline constexpr int kCoins = 1'000'000'000;
// Rounds, levels and skill points.
inline constexpr int kCount = 9999;
inline constexpr int kExp = 1'000'000'000;

}  // namespace ringfall::SaveLimits
