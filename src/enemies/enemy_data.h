#pragma once

#include <string_view>

// The enemies' tuning records. Each Load reads the asset at a resource path, whose keys are the
// field names, and throws an AssetError that names the file and the key when a value cannot work.
namespace ringfall {

struct EnemyAtrbs {
  float MaxHP = 0;
  float HitDmg = 0;
  int GiveExp = 0;

  static EnemyAtrbs Load(std::string_view path);
};

struct EnemyMovingData : EnemyAtrbs {
  float MoveSpeed = 0;

  static EnemyMovingData Load(std::string_view path);
};

// For those that keep their distance: they flee inside CloseDist and approach beyond FarDist.
struct EnemyFlyingData : EnemyMovingData {
  float CloseDist = 0;
  float FarDist = 0;

  static EnemyFlyingData Load(std::string_view path);
};

struct EnemyFlyingShootData : EnemyFlyingData {
  float BulletSpeed = 0;
  float BulletDmg = 0;
  float ShootCD = 0;

  static EnemyFlyingShootData Load(std::string_view path);
};

struct EnemyGrenData : EnemyFlyingData {
  float EscMoveSpeed = 0;
  float LongForce = 0;
  float CloseForce = 0;
  float AtkCD = 0;
  float GrenDmg = 0;
  // The fuse, in seconds.
  float GrenTime = 0;

  static EnemyGrenData Load(std::string_view path);
};

// Its MoveSpeed is the length of a rush.
struct EnemyRushData : EnemyMovingData {
  // The part of each RushCD in which the hint's line is not growing.
  static constexpr float kHintGap = 0.95f;

  float RushCD = 0;
  float RushTime = 0;

  static EnemyRushData Load(std::string_view path);
};

struct EnemyBossBaseData : EnemyMovingData {
  float ShieldHP = 0;
  float BltDmg = 0;
  float BltSpeed = 0;
  float ShieldRecoverTime = 0;

  static EnemyBossBaseData Load(std::string_view path);
};

// The flying boss. The Hd counts apply below half its hit points.
struct EnemyBoss1Data : EnemyBossBaseData {
  int BulletCountEz = 0;
  int BulletCountHd = 0;
  int LaserBulletCountEz = 0;
  int LaserBulletCountHd = 0;
  int EnsSpownCountEz = 0;
  int EnsSpownCountHd = 0;

  static EnemyBoss1Data Load(std::string_view path);
};

struct EnemyJumpBossData : EnemyBossBaseData {
  float JumpForce = 0;

  static EnemyJumpBossData Load(std::string_view path);
};

struct EnemyJumpingData : EnemyMovingData {
  float JumpForce = 0;

  static EnemyJumpingData Load(std::string_view path);
};

// What both turrets have.
struct EnemyTurretData : EnemyAtrbs {
  float LaunchForce = 0;
  float AtkCD = 0;
  float GrenTime = 0;

  static EnemyTurretData Load(std::string_view path);
};

struct EnemySpinData : EnemyTurretData {
  // Of its grenades too.
  float BltDmg = 0;
  float BltSpeed = 0;

  static EnemySpinData Load(std::string_view path);
};

struct EnemyTriGrnData : EnemyTurretData {
  float GrenDmg = 0;

  static EnemyTriGrnData Load(std::string_view path);
};

}  // namespace ringfall
