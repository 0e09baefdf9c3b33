#pragma once

#include "enemies/air/distance_keeper.h"
#include "enemies/big_enemy.h"

namespace ringfall {

// The flyer: it always flies along its own up axis and only turns slowly, so it swoops past the
// player in curves. Its template needs the sprite "SprHolder/SprRender".
class EnemyFlyCtrl : public DistanceKeeper {
 public:
  // Set on the template.
  EnemyFlyingData Data;

  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 protected:
  void InitData() override { CopyFlyingData(Data); }

 private:
  // The heading that it turns toward.
  Quat tarDri = Quat::Zero();
  Handle<SpriteView> m_Spr;
};

// The big flyer, which splits into three flyers.
class EnemyFlyBigCtrl : public BigEnemy<EnemyFlyCtrl> {
 protected:
  Brood GetBrood() const override;
};

}  // namespace ringfall
