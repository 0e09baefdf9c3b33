/*
 * Switches a boss's behaviours on and off and runs the common part of the broken-shield phase.
 * Entering and leaving are guarded by the active flag, so a repeated call does nothing.
 */
#include "enemies/bosses/boss_behaviour.h"

#include "battle/progression/const.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "engine/animation/state_machine.h"

namespace ringfall {

void BossBehaviour::InitBehaviour(EnemyBossObj& obj) {
  SetEnabled(false);
  m_BossObj = obj;
  m_IsActiveBehaviour = false;
}

void BossBehaviour::EnterBehaviour() {
  if (m_IsActiveBehaviour) return;
  m_IsActiveBehaviour = true;
  m_CurTime = 0;
  SetEnabled(true);
}

void BossBehaviour::ExitBehaviour() {
  if (!m_IsActiveBehaviour) return;
  m_IsActiveBehaviour = false;
  SetEnabled(false);
  m_BehaviourCtk.Cancel();
  // Left set, it would end the scheduler's wait at once the next time this behaviour is entered.
  IsMoveNext = false;
}

CancelToken BossBehaviour::RenewToken() {
  m_BehaviourCtk = {};
  return m_BehaviourCtk.Token();
}

Task ShieldBrokenBehaviour::Collapse(Tween fall) {
  EnemyBossObj& boss = *m_BossObj;
  boss.Anim().Trigger(Const::Anim::BossHited);
  boss.ShieldBreak();
  boss.Rb2D().Halt();
  boss.Rb2D().SetSimulated(false);
  co_await Completion(fall);
  boss.Rb2D().SetSimulated(true);
  boss.Anim().SetEnabled(false);
}

void ShieldBrokenBehaviour::Recover() {
  m_BossObj->Anim().SetEnabled(true);
  m_BossObj->Anim().Trigger(Const::Anim::BossRecover);
  m_BossObj->ShieldRecover([this] {
    // Named explicitly, because the virtual exit of a derived class calls Recover and would start
    // the refill again.
    BossBehaviour::ExitBehaviour();
    m_BossObj->OnShieldRecoverOver();
  });
}

}  // namespace ringfall
