#pragma once

#include "battle/actors/moving_obj.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace ringfall {

// An actor with a body: it stands on floors and platforms, jumps, and drops through platforms.
class MovJumpingObj : public MovingObj {
 public:
  // The size of the ground test's box; left at zero, the default applies.
  Vec3 groundDetect;

  void OnCreate() override;

  virtual Vec3 GroundDetect();
  // Always from rest, also when falling.
  virtual void Jump();

  // Both keep the collider they found in m_DownCol. An actor that still rises is not grounded.
  bool ChackisGrounded(Vec2 pos);
  bool ChackOnOWPlat(Vec2 pos);
  // Lets `selfcol` pass through `col` for a moment.
  void DropDown(Handle<Collider> selfcol, Handle<Collider> col);

 protected:
  // Walls and floors stop a step.
  void Shift(Vec3 offset) override { m_Rb2D->MoveBy(offset.XY()); }

  Handle<Body> m_Rb2D;
  // The first collider on the actor's own node.
  Handle<Collider> m_Col;
  Handle<Collider> m_DownCol;

 private:
  bool FindUnderfoot(Vec2 pos, LayerMask layers);
};

}  // namespace ringfall
