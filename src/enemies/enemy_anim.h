#pragma once

// The triggers and flags that the enemies set on their state machines.
namespace ringfall::EnemyAnim {

inline constexpr char Dead[] = "Dead";
inline constexpr char InAir[] = "InAir";
// A flag of the grenadier and a trigger of the triple launcher.
inline constexpr char Launch[] = "Launch";
// The grenadier has its back to the player as a throw begins.
inline constexpr char PlayerBehind[] = "PlayerBehind";
inline constexpr char Rush[] = "Rush";
inline constexpr char Stop[] = "Stop";
inline constexpr char Spin1[] = "Spin1";
inline constexpr char Spin2[] = "Spin2";

}  // namespace ringfall::EnemyAnim
