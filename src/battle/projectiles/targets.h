#pragma once

#include "battle/progression/const.h"
#include "enemies/enemy_obj.h"
#include "engine/physics/collider.h"
#include "foundation/extenstion.h"

// What projectiles ask about a collider that they touch.
namespace ringfall {

inline bool IsEnemy(const Collider& col) {
  return Extenstion::IsSameLayer(col.GetNode(), Const::ColLayer::Enemy);
}

inline EnemyObj& EnemyOf(const Collider& col) { return col.GetNode().Get<EnemyObj>(); }

inline Vec3 DirectionTo(const Collider& col, Vec3 from) {
  return (col.GetNode().Position() - from).Normalized();
}

}  // namespace ringfall
