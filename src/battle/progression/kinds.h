#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ringfall {

// Run saves store these numbers, so they never change.
enum class PlayerAtrbType {
  MaxHP = 0,
  MoveSpeed = 1,
  ExpGetRange = 2,  // no run carries it
  WpDmg = 3,
  WpFireRate = 4,  // seconds between shots: smaller is faster
  WpFireRange = 5,
  BallingTims = 6,  // ball charges
  WpHitBack = 7,    // no run carries it
};

// The kind of an upgrade card. A special upgrade is taken at most once in a run.
enum class UpgradeType {
  Single = 0,  // one attribute +1
  Muti = 1,    // one attribute +2, another -1
  ShootAPBlt = 100,
  HitEnBlt = 101,
  HigherChanceHeal = 102,
  ExtraExpEns = 103,
  HitableEnBlt = 104,
  AutoGetExp = 105,
  CrouchSSpeedUp = 106,
};

// A round's objective.
enum class RoundType { None, CoundDown, KillUpTo, HoldArea, FollowTarget, BOSSFight };

constexpr bool IsSpecial(UpgradeType type) { return static_cast<int>(type) >= 99; }

// The attributes that cards raise, in the order in which a profile stores them.
inline constexpr std::array kCardAtrbs{PlayerAtrbType::MaxHP,       PlayerAtrbType::MoveSpeed,
                                       PlayerAtrbType::BallingTims, PlayerAtrbType::WpDmg,
                                       PlayerAtrbType::WpFireRate,  PlayerAtrbType::WpFireRange};

inline constexpr std::array kSpecialUpgrades{
    UpgradeType::AutoGetExp,       UpgradeType::ShootAPBlt,   UpgradeType::ExtraExpEns,
    UpgradeType::HigherChanceHeal, UpgradeType::HitableEnBlt, UpgradeType::HitEnBlt,
    UpgradeType::CrouchSSpeedUp};

// The enumerator's name.
std::string ToString(PlayerAtrbType type);
std::string ToString(UpgradeType type);
std::string ToString(RoundType type);

std::optional<PlayerAtrbType> ParsePlayerAtrbType(std::string_view name);
std::optional<UpgradeType> ParseUpgradeType(std::string_view name);
std::optional<RoundType> ParseRoundType(std::string_view name);

}  // namespace ringfall
