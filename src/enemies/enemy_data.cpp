/*
 * Builds the enemies' tuning records from config assets and refuses values out of range. Each Load
 * first has its base's Load read the same path and then adds its own fields, so one asset holds
 * the keys of the whole chain. The records are filled by position, so the values in the braces
 * must keep the order in which the header declares the fields. A bad value throws while the record
 * is being built, so no half-filled record gets out.
 */
#include "enemies/enemy_data.h"

#include <fmt/format.h>

#include "engine/host/assets.h"

namespace ringfall {
namespace {

using engine::AssetValue;
using engine::Assets::LoadConfig;

constexpr float kShortestShieldRecovery = 1;

int Count(const AssetValue& value) {
  // Zero passes, so an enemy may give no experience and a boss may drop no minions.
  if (value.Int() < 0) value.Reject("must not be negative");
  return value.Int();
}

float Above(float limit, const AssetValue& value) {
  // The limit itself is refused too: with a limit of 1, a value of 1 fails and 1.5 passes.
  if (value.Float() <= limit) value.Reject(fmt::format("must be above {}", limit));
  return value.Float();
}

}  // namespace

EnemyAtrbs EnemyAtrbs::Load(std::string_view path) {
  const AssetValue asset = LoadConfig(path);
  return {asset["MaxHP"].Positive(), asset["HitDmg"].Positive(), Count(asset["GiveExp"])};
}

EnemyMovingData EnemyMovingData::Load(std::string_view path) {
  // Each level asks for the asset itself, so this load calls LoadConfig twice for one path and
  // longer chains do so more often.
  return {EnemyAtrbs::Load(path), LoadConfig(path)["MoveSpeed"].Positive()};
}

EnemyFlyingData EnemyFlyingData::Load(std::string_view path) {
  const AssetValue asset = LoadConfig(path);
  // Read ahead of the record because it is the lower limit for FarDist. With a CloseDist of 4,
  // FarDist must be above 4, which leaves a band where the enemy neither flees nor approaches.
  const float close = asset["CloseDist"].Positive();
  return {EnemyMovingData::Load(path), close, Above(close, asset["FarDist"])};
}

EnemyFlyingShootData EnemyFlyingShootData::Load(std::string_view path) {
  const AssetValue asset = LoadConfig(path);
  return {EnemyFlyingData::Load(path), asset["BulletSpeed"].Positive(),
          asset["BulletDmg"].Positive(), asset["ShootCD"].Positive()};
}

EnemyGrenData EnemyGrenData::Load(std::string_view path) {
  const AssetValue asset = LoadConfig(path);
  // Six floats in a row: two swapped entries would still compile and load, with each value in the
  // wrong field.
  return {EnemyFlyingData::Load(path),   asset["EscMoveSpeed"].Positive(),
          asset["LongForce"].Positive(), asset["CloseForce"].Positive(),
          asset["AtkCD"].Positive(),     asset["GrenDmg"].Positive(),
          asset["GrenTime"].Positive()};
}

EnemyRushData EnemyRushData::Load(std::string_view path) {
  const AssetValue asset = LoadConfig(path);
  // What is left of RushCD after kHintGap is the time in which the hint's line grows, so it must
  // stay above zero. A RushCD of 2 leaves 1.05 seconds.
  return {EnemyMovingData::Load(path), Above(kHintGap, asset["RushCD"]),
          asset["RushTime"].Positive()};
}

EnemyBossBaseData EnemyBossBaseData::Load(std::string_view path) {
  const AssetValue asset = LoadConfig(path);
  return {EnemyMovingData::Load(path), asset["ShieldHP"].Positive(), asset["BltDmg"].Positive(),
          asset["BltSpeed"].Positive(), Above(kShortestShieldRecovery, asset["ShieldRecoverTime"])};
}

EnemyBoss1Data EnemyBoss1Data::Load(std::string_view path) {
  const AssetValue asset = LoadConfig(path);
  // The Ez count comes before the Hd count in each pair, and all six are plain ints, so the
  // compiler would not notice a swap.
  return {EnemyBossBaseData::Load(path),      Count(asset["BulletCountEz"]),
          Count(asset["BulletCountHd"]),      Count(asset["LaserBulletCountEz"]),
          Count(asset["LaserBulletCountHd"]), Count(asset["EnsSpownCountEz"]),
          Count(asset["EnsSpownCountHd"])};
}

EnemyJumpBossData EnemyJumpBossData::Load(std::string_view path) {
  return {EnemyBossBaseData::Load(path), LoadConfig(path)["JumpForce"].Positive()};
}

EnemyJumpingData EnemyJumpingData::Load(std::string_view path) {
  return {EnemyMovingData::Load(path), LoadConfig(path)["JumpForce"].Positive()};
}

EnemyTurretData EnemyTurretData::Load(std::string_view path) {
  const AssetValue asset = LoadConfig(path);
  // Built straight on EnemyAtrbs, so a turret's asset needs no MoveSpeed.
  return {EnemyAtrbs::Load(path), asset["LaunchForce"].Positive(), asset["AtkCD"].Positive(),
          asset["GrenTime"].Positive()};
}

EnemySpinData EnemySpinData::Load(std::string_view path) {
  const AssetValue asset = LoadConfig(path);
  return {EnemyTurretData::Load(path), asset["BltDmg"].Positive(), asset["BltSpeed"].Positive()};
}

EnemyTriGrnData EnemyTriGrnData::Load(std::string_view path) {
  // The chain runs through EnemyTurretData, so the asset must also hold LaunchForce, AtkCD and
  // GrenTime.
  return {EnemyTurretData::Load(path), LoadConfig(path)["GrenDmg"].Positive()};
}

}  // namespace ringfall
