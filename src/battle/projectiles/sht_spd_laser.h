#pragma once

#include <vector>

#include "battle/projectiles/bullet_base.h"
#include "engine/time/tween.h"

namespace engine {
class ClipPlayer;
}

namespace ringfall {

// The fire-rate skill: beams that stay on the player and sweep round twice.
class ShtSpdLaser : public BulletBase {
 public:
  // Set on the template. The beams' colliders lie on this component's own node.
  struct Beam {
    Handle<Node> look;
    Handle<Collider> collider;
  };
  std::vector<Beam> m_LaserObjs;
  Handle<ClipPlayer> m_Anim;

  // Shows `num` beams, or all of them from 3 on.
  void SetState(Node& player, int num);
  void Close();
  // For the closing clip's event.
  void SelfDes() { GetNode().Destroy(); }

  void HitTarget(Collider& col) override;
  bool IsHitTarget(Collider& col) override;
  void OnConstrain() override { AttachToPlayer(); }
  void OnDestroy() override;

 private:
  void AttachToPlayer();

  Tween m_RotaTwn;
  Handle<Node> m_PlayerTrans;
};

}  // namespace ringfall
