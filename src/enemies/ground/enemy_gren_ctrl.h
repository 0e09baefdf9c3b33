#pragma once

#include "enemies/attacking_enemy.h"
#include "enemies/ground/enemy_ctrl.h"

namespace ringfall {

// The grenadier: it chases a distant player, flees from a near one, and stops now and then to lob a
// grenade. Its template needs the child "Gun/Spr", whose up axis is the direction of a throw.
class EnemyGrenCtrl : public AttackingEnemy<EnemyCtrl> {
 public:
  // Set on the template.
  EnemyGrenData DataG;

  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  // Both look at x only.
  bool NearPlayer() const override;
  bool FarAwayPlayer() const;
  void MoveX(float x, float speed) { MoveObjLR(x, speed); }

  // The throw clip's event.
  void OnAnimLaunch();

 protected:
  void InitData() override;
  Task ConstantAtk(CancelToken token) override;

 private:
  enum class Mode { Undecided = -1, Chasing, Fleeing };

  void EnterMode(Mode mode);
  Task LaunchGrenade(CancelToken token);

  float m_FarDist = 0;
  float m_CloseDist = 0;
  bool m_isLaunching = false;
  Handle<Node> m_Gun, m_GunPoint;
  // Chosen when the mode changes; only its sign counts.
  float m_XDir = 0;
  // How long a throw keeps it standing.
  float m_LaunchTime = 0;
  Mode m_ChassMode = Mode::Undecided;
};

}  // namespace ringfall
