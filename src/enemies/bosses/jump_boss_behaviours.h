#pragma once

#include <array>

#include "enemies/bosses/enemy_jump_boss_ctrl.h"
#include "engine/scene/template.h"

namespace ringfall {

// The jumping boss leaps to the left wall and bounces across the arena, firing downward after
// each landing.
class JumpBehaviour : public BossAttack<EnemyJumpBossCtrl, 1> {
 public:
  static constexpr Vec3 m_TarPos{-13.8f, 3.5f};

  // Set on the template: the direction of the bounces, and the strength of each.
  Vec3 Dri;
  std::array<float, 3> Forcelist{};

  void EnterBehaviour() override;

 private:
  Task ConstentJump(CancelToken token);
  Task Shoot(CancelToken token, size_t pattern);
};

// The jumping boss hops to the player's side and fires, BehaviourTime times.
class SideShootBehaviour : public BossAttack<EnemyJumpBossCtrl, 2> {
 public:
  void EnterBehaviour() override;

 private:
  Task JumpAndShoot(CancelToken token);
  Task Shoot(CancelToken token);
};

// The jumping boss leaves the screen, invincible, calls in minions and slams down on the player.
class SummonBehaviour : public BossAttack<EnemyJumpBossCtrl, 3> {
 public:
  void EnterBehaviour() override;
  void ExitBehaviour() override;
  void OnFrame() override;

 private:
  Task MoveUp(CancelToken token);
  Task SpownEns(Template enemy, int count, CancelToken token);
  void ShowHint(bool shown);

  // The boss and its hint follow the player.
  bool isAim = false;
};

}  // namespace ringfall
