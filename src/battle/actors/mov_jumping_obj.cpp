/*
 * Gives an actor its physics: what lies underfoot, jumping, and dropping through a platform. Both
 * ground tests share one box query that overwrites m_DownCol, so a caller must use that collider
 * before the next test. OnCreate has to run first, since it finds the body.
 */
#include "battle/actors/mov_jumping_obj.h"

#include "battle/progression/const.h"
#include "engine/physics/physics.h"
#include "engine/time/timer.h"

namespace ringfall {
namespace {

constexpr Vec3 kDefaultGroundBox{0.7f, 0.1f};
constexpr float kAirborneRiseSpeed = 0.4f;
constexpr float kDropSeconds = 0.15f;

}  // namespace

void MovJumpingObj::OnCreate() {
  InitData();
  m_Rb2D = GetNode().Get<Body>();
  m_Col = GetNode().Get<Collider>();
}

Vec3 MovJumpingObj::GroundDetect() {
  if (groundDetect == Vec3{}) groundDetect = kDefaultGroundBox;
  return groundDetect;
}

void MovJumpingObj::Jump() {
  m_Rb2D->Halt();
  m_Rb2D->AddImpulse({0, JumpForce()});
}

bool MovJumpingObj::FindUnderfoot(Vec2 pos, LayerMask layers) {
  m_DownCol = Physics::OverlapBox(pos, GroundDetect().XY(), layers);
  return static_cast<bool>(m_DownCol);
}

bool MovJumpingObj::ChackisGrounded(Vec2 pos) {
  static const LayerMask kGround = Layers({Const::ColLayer::Floor, Const::ColLayer::OneWayPlat});
  // An actor rising through a one-way platform overlaps it too, so the speed decides: a rise of
  // 0.4 or more is airborne.
  return FindUnderfoot(pos, kGround) && m_Rb2D->Velocity().y < kAirborneRiseSpeed;
}

bool MovJumpingObj::ChackOnOWPlat(Vec2 pos) {
  static const LayerMask kPlatforms = Layers({Const::ColLayer::OneWayPlat});
  return FindUnderfoot(pos, kPlatforms);
}

void MovJumpingObj::DropDown(Handle<Collider> selfcol, Handle<Collider> col) {
  Physics::IgnorePair(*selfcol, *col, true);
  // A timer and not a wait: stopping the actor's tasks must not leave the platform open for good.
  Timer::After(*selfcol, kDropSeconds, [selfcol, col] {
    // The platform may be gone by the time this fires.
    if (col) Physics::IgnorePair(*selfcol, *col, false);
  });
}

}  // namespace ringfall
