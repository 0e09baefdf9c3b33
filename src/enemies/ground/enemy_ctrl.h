#pragma once

#include "enemies/big_enemy.h"
#include "enemies/enemy_data.h"

namespace ringfall {

// The walker: it walks toward the player, and stops right under or over them.
class EnemyCtrl : public EnemyObj {
 public:
  // Set on the template. The kinds that have a record of their own leave it empty.
  EnemyMovingData Data;

  void OnPhysicsStep() override;

 protected:
  void InitData() override;

 private:
  void MoveToPlayer();
};

// The big walker, which splits into four walkers.
class EnemyNBigCtrl : public BigEnemy<EnemyCtrl> {
 protected:
  Brood GetBrood() const override;
};

}  // namespace ringfall
