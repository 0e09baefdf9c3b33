#pragma once

#include <array>

#include "enemies/bosses/enemy_fly_boss_ctrl.h"
#include "engine/scene/template.h"

namespace ringfall {

// The flying boss leaves the arena, invincible, and rushes across it three times, dropping minions.
// A hint announces each rush; the last two are aimed at the player's height.
class RushingBehaviour : public BossAttack<EnemyFlyBossCtrl, 2> {
 public:
  static constexpr Vec3 m_EndPos{0, 1.82f};

  // Set on the template: the start and end of each rush. The last two ends are worked out anew.
  std::array<Vec3, 6> RushingPoints;

  void EnterBehaviour() override;
  void ExitBehaviour() override;
  void OnFrame() override;

  static Vec3 GetRandomPointOnLine(Vec3 a, Vec3 b);

 private:
  Task Rushing(CancelToken token);
  // Aims, then rushes the way that the boss faces, and keeps the end in RushingPoints[end].
  Task AimedRush(int end, Template minion, CancelToken token);
  Task Rush(Vec3 to, Template minion, CancelToken token);
  Task Dash(Vec3 to, CancelToken token);
  Task SpownEnemys(Vec3 pos1, Vec3 pos2, int num, Template obj, CancelToken token);
  void PlayLHintAnim() { PlayHintAnim(90); }
  void PlayRHintAnim() { PlayHintAnim(-90); }
  void PlayHintAnim(float angle);
  void ChackNext();

  // It follows the player's height.
  bool m_isAim = false;
  int enNum = 0;
  // The minions of the first two rushes and of the third.
  Template EnObj1, EnObj2;
};

}  // namespace ringfall
