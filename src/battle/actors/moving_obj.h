#pragma once

#include "battle/actors/game_obj_base.h"

namespace ringfall {

// An actor that moves in straight lines and faces left or right. Facing left is a half turn about
// the vertical axis, which mirrors its children too.
class MovingObj : public GameObjBase {
 public:
  virtual float JumpForce() const { return m_jumpForce; }
  virtual void SetJumpForce(float value) { m_jumpForce = value; }
  virtual float MoveSpeed() const { return m_moveSpeed; }
  virtual void SetMoveSpeed(float value) { m_moveSpeed = value; }

  // Faces the side that the sign of `xaxis` gives (0 counts as right) and takes one step that way.
  virtual void MoveObjLR(float xaxis, float speed);
  // One step of this frame or physics step, in world space and regardless of any velocity.
  void MoveObj(Vec3 dir, float speed);

  void OnDisable() override { CurXDir = 0; }

  // +1 right, -1 left, 0 not yet set.
  float CurXDir = 0;

 protected:
  static constexpr Quat m_R_Rota{};
  static constexpr Quat m_L_RotaYaxis{0, 1, 0, 0};
  static constexpr Quat m_L_RotaXaxis{0, 0, 1, 0};

  void Face(float dir);
  virtual void Shift(Vec3 offset) { GetNode().Translate(offset); }

 private:
  float m_jumpForce = 0;
  float m_moveSpeed = 0;
};

}  // namespace ringfall
