#pragma once

#include "battle/projectiles/bullet_base.h"
#include "engine/time/timer.h"

namespace engine {
class Body;
class Drawable;
}  // namespace engine

namespace ringfall {

class PlayerCtrl;

// An enemy's bullet. It flies straight, shrinks as its life runs out, and bursts on the player, on
// a floor or wall, or at the end of that life. The ball can bounce on a hittable one.
class EnemyBltCtrl : public BulletBase {
 public:
  // The y scale that the body's parent starts with.
  static constexpr float DftModeY = 0.2f;

  // Set on the template: the body, which turns yellow when the bullet is hittable.
  Handle<Drawable> m_BRender;

  void SetData(const ringfall::BulletData& data) override;
  void HitTarget(Collider& col) override;
  bool IsHitTarget(Collider& col) override;
  void OnContact(Collider& col) override;

  void SetCanPlayerHit();
  bool CanHit() const { return m_CanHit; }

  // Bursts, once.
  virtual void OnDead();
  // Vanishes without a burst. The caller owns the list of bullets.
  void WaitDead();

 protected:
  Timer m_DesTimer;
  // The part that is scaled.
  Handle<Node> m_BMode;

 private:
  void HitByPlayerBall(PlayerCtrl& player);
  void OnDesUpDate(float t);

  bool m_CanHit = false;
  // How much y scale is lost in a second.
  float multi = 0;
};

// A grenade: thrown, pulled down by gravity, and swelling as its fuse burns. Its burst is only for
// show; it hurts by touch, as a bullet does.
class EnemyGrenBltCtrl : public EnemyBltCtrl {
 public:
  void SetData(const ringfall::BulletData& data) override;
  void OnPhysicsStep() override {}
  void OnDead() override;

  // Throws it with the force that its data holds as FlySpeed.
  void AddForce(Vec3 dir);

 private:
  void InitComponent();

  Handle<Body> m_Rb2D;
  Handle<Node> m_RenderTrans;
};

}  // namespace ringfall
