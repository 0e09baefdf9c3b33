#pragma once

#include "battle/progression/skill_prop.h"
#include "battle/projectiles/bullet_base.h"

namespace engine {
class BoxCollider;
}

namespace ringfall {

// The hazard of the zone rounds. It follows the player from above, holds still, falls on whatever
// is below, and slowly sinks into the floor.
class SceneLaserCtrl : public BulletBase {
 public:
  static constexpr float kAimSeconds = 1.2f;
  static constexpr float kSinkSpeed = 0.5f;

  // For its clip's event: it starts to fall.
  void OnAnimLaserAtk() { m_Drop = true; }

  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnContact(Collider& col) override;

 private:
  void Aim();
  void Fall();

  Handle<BoxCollider> m_Col;
  bool m_Drop = false;
  SkillProp m_AimSkill{kAimSeconds};
};

}  // namespace ringfall
