/*
 * Stores a projectile's data, then moves it by its speed on each physics step and passes contacts
 * through IsHitTarget to HitTarget.
 */
#include "battle/projectiles/bullet_base.h"

#include "engine/time/clock.h"

namespace ringfall {

void BulletBase::SetData(const ringfall::BulletData& data) {
  m_BulletData = data;
  // A time of zero sets no limit.
  if (data.SelfDesTime != 0) GetNode().DestroyAfter(data.SelfDesTime);
}

void BulletBase::OnPhysicsStep() {
  if (m_BulletData.FlySpeed == 0) return;
  GetNode().Translate(GetNode().Up() * (m_BulletData.FlySpeed * Clock::Delta()));
}

void BulletBase::OnContact(Collider& col) {
  if (IsHitTarget(col)) HitTarget(col);
}

}  // namespace ringfall
