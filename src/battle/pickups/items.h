#pragma once

#include <functional>

#include "foundation/common.h"

namespace ringfall {

class PlayerCtrl;

// Something that lies on the arena until it is made ready, then flies to the player and is
// collected on arrival.
class ItemBase : public Component {
 public:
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
