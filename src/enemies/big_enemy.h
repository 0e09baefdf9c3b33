#pragma once

#include "enemies/enemy_obj.h"
#include "engine/scene/template.h"

namespace ringfall {

// What a big enemy falls apart into.
struct Brood {
  Template kind;
  int count;
  // How far from the big one's centre they appear.
  float radius;
  // Never below that centre, for those that stand on the ground.
  bool upward;

  // Asks for each of them, through a spawn hint.
  void SpownAround(Vec3 center) const;
};

// The big form of the kind `Small`: it acts the same, and splits when its death clip ends. One
// that is removed silently does not.
template <class Small>
class BigEnemy : public Small {
 public:
  void OnAnimEvent_Dead() override { BigOnDead(); }

 protected:
  virtual Brood GetBrood() const = 0;

 private:
  static constexpr float kBlastScale = 2;

  void BigOnDead() {
    this->Burst().SetLocalScale(kBlastScale);
    GetBrood().SpownAround(this->Position());
  }
};

}  // namespace ringfall
