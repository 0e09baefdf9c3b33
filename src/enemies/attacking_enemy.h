#pragma once

#include "enemies/enemy_obj.h"

namespace ringfall {

// An enemy of the kind `Base` with an attack routine, which runs from its start until it dies or
// is removed.
template <class Base>
class AttackingEnemy : public Base {
 public:
  void OnStart() override {
    Base::OnStart();
    ConstantAtk(m_Ctk.Token());
  }
  void OnDead() override {
    Base::OnDead();
    m_Ctk.Cancel();
  }
  void OnDesSelf() override {
    if (this->IsDead()) return;
    Base::OnDesSelf();
    m_Ctk.Cancel();
  }

 protected:
  virtual Task ConstantAtk(CancelToken token) = 0;

  // The pause between attacks.
  float m_LaunchCD = 0;

 private:
  CancelSource m_Ctk;
};

}  // namespace ringfall
