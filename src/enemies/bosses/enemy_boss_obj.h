#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "enemies/bosses/boss_behaviour.h"
#include "enemies/enemy_obj.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

namespace ringfall {

class AnimEventHelper;
class ShapeRingSld;
struct EnemyBossBaseData;

enum class BossShieldState {
  On,          // bullets hurt the shield and, a little, the body
  Broken,      // bullets and the ball hurt the body
  Charge,      // refilling; no damage
  Invincible,  // no damage
};

// What makes an enemy a boss: a shield, behaviours drawn from a bag so that none runs twice in a
// row, the bars on the screen, drops at two stages of its health, and a death that wins the round.
// Its template needs a circle collider, a state machine, the behaviours, and the children
// "RushHint", "DeadAnim" and "ShieldRender" (with "ShieldSilder" and "ShieldWave").
class EnemyBossObj : public EnemyObj {
 public:
  // Where "SprHolder" rests.
  static constexpr Vec3 kRenderRest{0, 0, 0.35f};

  float CurShieldHP = 0;
  float MaxShieldHP = 0;
  // How long the shield stays broken before it starts to refill.
  float ShieldRecoverTime = 0;
  BossShieldState ShieldState = BossShieldState::Invincible;
  Handle<ClipPlayer> RushHintAnim;
  // Where its first behaviour began.
  Vec3 StartPos;

  // --- Set-up, behaviours and death (enemy_boss_obj.cpp) ---

  void OnStart() override;
  void OnDestroy() override;

  StateMachine& Anim() const;
  Body& Rb2D() const { return *m_Rb2D; }
  // The player's position.
  Vec3 TarPos() const { return m_TarPos; }
  float GetMoveSpeed() const { return MoveSpeed(); }
  bool GetIsHalfHP() const { return CurHP() < MaxHP() * 0.5f; }
  // A place to land on whatever lies below the point, or below the player.
  static Vec3 GetTarGetFloor(Vec3 tarpos);
  Vec3 GetTarGetFloor() const { return GetTarGetFloor(m_TarPos); }

  // None during the intro.
  BossBehaviour* CurBehaviour() const { return m_CurBehaviour.Get(); }
  BossBehaviour* GetNextBehaviour();
  BossBehaviour* GetBehaviourByID(int id) const;
  template <class T>
  T* GetBehaviour() const {
    return GetNode().TryGet<T>();
  }

  void SquirtOutItem(int count);
  void SquirtOutHealitem();

  void KilledByBullet() override;
  void OnDead() override;
  void OnAnimEvent_Dead() override;
  void OnDesSelf() override;

  // --- Hits and the shield (enemy_boss_obj_shield.cpp) ---

  void TakeDmg(float dmg) override;
  void HitByBullet(Vec3 dir, Vec3 hitPos, const BulletData& data) override;
  void HitByPlayerBall(PlayerCtrl& player) override;
  using EnemyObj::HitShake;
  void HitShake() override;

  // Works on an invincible boss too, as a revive needs, but not during the intro or a refill.
  void ShieldTakeDmg(float dmg);
  // Back from Invincible to On. A shield that broke meanwhile stays broken.
  void EndInvincible();

  virtual void EnterShieldBrokenBehaviour();
  // Shows the break.
  virtual void ShieldBreak();
  void ShieldRecover(std::function<void()> completion);
  virtual void OnShieldRecoverOver();

 protected:
  // A controller copies its record, makes its guns and sets m_BhavIDs and m_StageExp before this.
  void InitData() override;
  void CopyBossData(const EnemyBossBaseData& record);

  Handle<CircleCollider> m_CirCol;
  std::vector<int> m_BhavIDs;
  // 0 during the intro, too.
  int m_CurBhavID = 0;
  // The experience dropped on reaching each stage.
  std::array<int, 2> m_StageExp{};

 private:
  Task Intro();
  Task StartBossBehaviour(CancelToken token);
  void ExitAttack();
  void OnAnimEvent(const std::string& e);

  void ChackHpStage();
  void TouchShield(PlayerCtrl& player, Vec3 dir);
  void TouchBody(PlayerCtrl& player, Vec3 dir, bool ball);
  void ShowShieldHP();
  void StartShieldHPUI();
  void ShieldShake();
  Task WaitForShieldRecover(CancelToken token);

  std::vector<Handle<BossBehaviour>> m_AllBehaviours;
  Handle<BossBehaviour> m_CurBehaviour;
  // The bag: the behaviours still to be drawn.
  std::vector<int> m_BhavIDList;
  // Ends the scheduler or the recovery wait, whichever is running.
  CancelSource m_StateSwitchCts;

  Handle<ShapeRingSld> m_ShieldSld;
  Handle<Node> ShieldTrans;
  Handle<ClipPlayer> ShieldAnim, ShieldWaveAnim, DeadAnim;
  Handle<AnimEventHelper> DeadAnimHelper;
  Tween m_RefillTwn, m_HitShakeTwn;
  // The circle's radius while the shield is up.
  float m_ColR = 0;
  size_t m_HpStage = 0;
};

}  // namespace ringfall
