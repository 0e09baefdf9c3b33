#pragma once

#include "battle/projectiles/bullet_base.h"

namespace engine {
class ClipPlayer;
}

namespace ringfall {

// The player's bullet. A yellow one is spent on its first enemy; a blue one flies faster and
// through them all.
class PlayerBulletCtrl : public BulletBase {
 public:
  // Set on the template: the body and the trail, which take the bullet's colour.
  Handle<Drawable> m_Render, m_TRender;

  void SetData(const ringfall::BulletData& data) override;
  void HitTarget(Collider& col) override;
  bool IsHitTarget(Collider& col) override;

 private:
  bool m_HasHitde = false;
};

// A short laser that stays on the player for a second, and hurts without knocking back.
class LaserCtrl : public PlayerBulletCtrl {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnConstrain() override;
  void HitTarget(Collider& col) override;

 private:
  Handle<ClipPlayer> m_Anim;
};

// A harmless wave that keeps pushing enemies away from its centre.
class ImpactWaveCtrl : public PlayerBulletCtrl {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnContact(Collider& col) override { Enemyin(col); }
  void OnContactStay(Collider& col) override { Enemyin(col); }

 private:
  void Enemyin(Collider& col);

  Handle<ClipPlayer> m_Anim;
  Handle<Collider> m_Col;
};

}  // namespace ringfall
