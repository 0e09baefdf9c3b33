#pragma once

#include "foundation/common.h"

namespace ringfall {

class EnemyBossObj;

// One thing that a boss does, as a component on the boss's node that is enabled only while it is
// active. Whatever it starts, waits and tweens alike, takes its token and so ends with its exit.
class BossBehaviour : public Component {
 public:
  // Set when it has finished; the boss looks at it once a frame.
  bool IsMoveNext = false;
  // Set on the template: how many repeats one activation runs.
  float BehaviourTime = 0;

  virtual int BehaviourID() const { return 0; }
  virtual void InitBehaviour(EnemyBossObj& obj);
  virtual void EnterBehaviour();
  virtual void ExitBehaviour();

  bool IsActiveBehaviour() const { return m_IsActiveBehaviour; }
  bool IsBhavOver() const { return BehaviourTime <= static_cast<float>(m_CurTime); }

 protected:
  CancelToken RenewToken();

  Handle<EnemyBossObj> m_BossObj;
  CancelSource m_BehaviourCtk;
  // The repeats done in this activation.
  int m_CurTime = 0;

 private:
  bool m_IsActiveBehaviour = false;
};

// An attack that belongs to one kind of boss.
template <class Boss, int kID>
class BossAttack : public BossBehaviour {
 public:
  static constexpr int ID = kID;

  int BehaviourID() const override { return kID; }
  void InitBehaviour(EnemyBossObj& obj) override {
    BossBehaviour::InitBehaviour(obj);
    SetEnemyCtrl();
  }

 protected:
  void SetEnemyCtrl() {
    if (!m_BossCtrl) m_BossCtrl = dynamic_cast<Boss*>(m_BossObj.Get());
  }

  Handle<Boss> m_BossCtrl;
};

// What a boss does while its shield is broken: it falls, lies helpless and gets up again. Its exit
// only begins the recovery; the behaviour stays active until the shield is full.
class ShieldBrokenBehaviour : public BossBehaviour {
 public:
  static constexpr int ID = 0;

  int BehaviourID() const override { return ID; }

 protected:
  // The boss touches nothing until the tween `fall` is over, and then holds its pose.
  Task Collapse(Tween fall);
  void Recover();
};

}  // namespace ringfall
