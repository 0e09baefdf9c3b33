#pragma once

#include "foundation/common.h"

namespace ringfall {

// The base of every actor of a battle: it has hit points, which are full at its start.
class GameObjBase : public Component {
 public:
  virtual float CurHP() const { return curHP; }
  virtual void SetCurHP(float value) { curHP = value; }
  virtual float MaxHP() const { return maxHP; }
  virtual void SetMaxHP(float value) { maxHP = value; }

  void OnCreate() override { InitData(); }
  void OnStart() override { SetCurHP(MaxHP()); }

  // Neither clamps nor kills: callers look at CurHP themselves.
  virtual void TakeDmg(float dmg) { SetCurHP(CurHP() - dmg); }

  Vec3 Position() const { return GetNode().Position(); }

 protected:
  // Copies the actor's record. It runs before the body and the collider have been found.
  virtual void InitData() {}

 private:
  float curHP = 0;
  float maxHP = 0;
};

}  // namespace ringfall
