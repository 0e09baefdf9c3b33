#pragma once

#include "battle/progression/bullet_data.h"
#include "foundation/common.h"

namespace ringfall {

// The base of every projectile, beam and wave, the player's and the enemies'. It flies along its
// own up axis, removes itself when its time is up, and turns a contact with a target into a hit.
class BulletBase : public Component {
 public:
  const ringfall::BulletData& BulletData() const { return m_BulletData; }

  // The factory calls it right after creating the projectile.
  virtual void SetData(const ringfall::BulletData& data);
  void OnPhysicsStep() override;
  virtual void HitTarget(Collider& /*col*/) {}
  virtual bool IsHitTarget(Collider& /*col*/) { return false; }
  void OnContact(Collider& col) override;

 protected:
  // Inside derived classes too the type is `ringfall::BulletData`, since the getter hides it.
  ringfall::BulletData m_BulletData;
};

}  // namespace ringfall
