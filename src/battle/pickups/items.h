#pragma once

#include <functional>

#include "engine/time/tween.h"
#include "foundation/common.h"

namespace ringfall {

class PlayerCtrl;

// Something that drops to the ground and lies there until it is made ready, then flies to the
// player and is collected on arrival. It has no body, since a thousand may lie about.
class ItemBase : public Component {
 public:
  // Set on the template: where its centre may come to rest, and how high above the ground.
  Bounds restArea;
  float restHeight = 0;

  // Only the first call counts.
  void ReadyPick(PlayerCtrl& player);
  bool IsReady() const { return m_ispickedup; }

  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 protected:
  // Sets m_OnPickedUp.
  virtual void OnPickedUp(PlayerCtrl& /*player*/) {}

  // What collecting does.
  std::function<void()> m_OnPickedUp;

 private:
  void Land();

  Tween m_Fall;
  bool m_ispickedup = false;
  // The player's scan finds the item through it.
  Handle<Collider> m_Col2D;
};

// Gives experience.
class ExpItem : public ItemBase {
 public:
  // Set on the template.
  int expNum = 0;

 protected:
  void OnPickedUp(PlayerCtrl& player) override;
};

// Gives one hit point.
class HealItem : public ItemBase {
 public:
  // Scatters it a little way from where it is.
  void SquirtOut();

 protected:
  void OnPickedUp(PlayerCtrl& player) override;
};

}  // namespace ringfall
