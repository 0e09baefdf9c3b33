/*
 * Converts the three enums to their names and back. Each enum has one table that serves both
 * directions, so a name that ToString takes from a table parses back to the same kind. The
 * functions at the end only pick the table, and the two templates search it from the front. A new
 * enumerator needs a row here too, or it prints as a number that its parser rejects.
 */
#include "battle/progression/kinds.h"

namespace ringfall {
namespace {

template <class Kind>
struct Named {
  Kind kind;
  std::string_view name;
};

constexpr Named<PlayerAtrbType> kAtrbNames[] = {
    {PlayerAtrbType::MaxHP, "MaxHP"},
    {PlayerAtrbType::MoveSpeed, "MoveSpeed"},
    {PlayerAtrbType::ExpGetRange, "ExpGetRange"},
    {PlayerAtrbType::WpDmg, "WpDmg"},
    {PlayerAtrbType::WpFireRate, "WpFireRate"},
    {PlayerAtrbType::WpFireRange, "WpFireRange"},
    {PlayerAtrbType::BallingTims, "BallingTims"},
    {PlayerAtrbType::WpHitBack, "WpHitBack"},
};

// PlayerData::EnumToStr uses these names as mirror keys, so after a rename StrToEnum skips entries
// stored under the old one.
constexpr Named<UpgradeType> kUpgradeNames[] = {
    {UpgradeType::Single, "Single"},
    {UpgradeType::Muti, "Muti"},
    {UpgradeType::ShootAPBlt, "ShootAPBlt"},
    {UpgradeType::HitEnBlt, "HitEnBlt"},
    {UpgradeType::HigherChanceHeal, "HigherChanceHeal"},
    {UpgradeType::ExtraExpEns, "ExtraExpEns"},
    {UpgradeType::HitableEnBlt, "HitableEnBlt"},
    {UpgradeType::AutoGetExp, "AutoGetExp"},
    {UpgradeType::CrouchSSpeedUp, "CrouchSSpeedUp"},
};

constexpr Named<RoundType> kRoundNames[] = {
    {RoundType::None, "None"},
    {RoundType::CoundDown, "CoundDown"},
    {RoundType::KillUpTo, "KillUpTo"},
    {RoundType::HoldArea, "HoldArea"},
    {RoundType::FollowTarget, "FollowTarget"},
    {RoundType::BOSSFight, "BOSSFight"},
};

template <class Kind, size_t kCount>
std::string NameOf(const Named<Kind> (&table)[kCount], Kind kind) {
  for (const Named<Kind>& entry : table) {
    if (entry.kind == kind) return std::string(entry.name);
  }
  // A value without a row gives its digits instead of failing: 99 cast to UpgradeType becomes
  // "99".
  return std::to_string(static_cast<int>(kind));
}

template <class Kind, size_t kCount>
std::optional<Kind> KindOf(const Named<Kind> (&table)[kCount], std::string_view name) {
  for (const Named<Kind>& entry : table) {
    // The match is exact, case included, so "single" finds nothing.
    if (entry.name == name) return entry.kind;
  }
  return std::nullopt;
}

}  // namespace

std::string ToString(PlayerAtrbType type) { return NameOf(kAtrbNames, type); }
std::string ToString(UpgradeType type) { return NameOf(kUpgradeNames, type); }
std::string ToString(RoundType type) { return NameOf(kRoundNames, type); }

std::optional<PlayerAtrbType> ParsePlayerAtrbType(std::string_view name) {
  return KindOf(kAtrbNames, name);
}

std::optional<UpgradeType> ParseUpgradeType(std::string_view name) {
  return KindOf(kUpgradeNames, name);
}

std::optional<RoundType> ParseRoundType(std::string_view name) { return KindOf(kRoundNames, name); }

}  // namespace ringfall
