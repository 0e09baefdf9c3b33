/*
 * Turns input and ground contact into the player's movement. OnFrame finds out whether the foot is
 * on the ground, lets StepOnGround or StepInAir settle crouching, jumping and the ball form, and
 * then derives shooting, collider size and aim ring from the result. OnPhysicsStep applies the
 * horizontal part, using the m_IsGrounded that OnFrame stored. m_CanMove gates the input
 * throughout, so clearing it stops walking, jumping, crouching and picking up together. FlowMode
 * and EndFlowMode suspend gravity for a while and restore it.
 */
#include "battle/pickups/items.h"
#include "battle/player/player_ctrl.h"
#include "battle/progression/configs.h"
#include "battle/progression/const.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/extenstion.h"
#include "ui/forms/game_form.h"
#include "ui/ui_mgr.h"

namespace ringfall {
namespace {

constexpr char kJumpButton[] = "BtnJump";
constexpr float kCrouchBelowAxis = -0.4f;

constexpr float kJumpForce = 13.5f;
constexpr Vec3 kGroundBox{0.85f, 0.1f};
// A jump is buffered this close above the ground, unless the player rises this fast.
constexpr float kPreJumpHeight = 1;
constexpr float kPreJumpRiseSpeed = 0.5f;
constexpr float kGroundBraking = 60;

// Ball charges gained in a second on the ground.
constexpr float kRestingChargeSpeed = 1;
constexpr float kRunningChargeSpeed = 3;

constexpr float kFlowSeconds = 2;

}  // namespace

float PlayerCtrl::JumpForce() const { return kJumpForce; }

Vec3 PlayerCtrl::GroundDetect() {
  // A zero box counts as unset and is replaced by the default on first use.
  if (groundDetect == Vec3{}) groundDetect = kGroundBox;
  return groundDetect;
}

void PlayerCtrl::Jump() {
  MovJumpingObj::Jump();
  SetAnimTrigger(Const::Anim::Jump);
  SoundMgr::Instance()->PlaySound("JUMP");
}

void PlayerCtrl::OnFrame() {
  // Downward speeds are negative, so the smaller value is the faster fall, and this caps it.
  if (m_Rb2D->Velocity().y < Const::MaxPlayerDropSpeed) {
    Extenstion::SetVelocityY(*m_Rb2D, Const::MaxPlayerDropSpeed);
  }
  m_IsGrounded = ChackisGrounded(m_Foot->Position().XY());
  if (m_IsGrounded) {
    StepOnGround();
  } else {
    StepInAir();
  }

  // Has to follow the ground and air steps, which settle m_Crouch for this frame. Crouching
  // shortens the shot's cooldown only with the upgrade that sets m_IsCrouchAddSSpeed.
  m_ShootSkill.MaxNum = m_ShootCD - (m_Crouch && m_IsCrouchAddSSpeed ? Const::ExtraSS : 0);
  SetAnim(Const::Anim::Balling, m_Balling);
  if (m_CanMove) PickUpItems();
  if (!m_Balling) ChackShootAtk();
  m_SelfCol2D->SetRadius(m_Balling ? m_AtkColR : m_MovColR);
  m_HUD->ChackAimRing(m_HasAimEnemy && !m_Balling, m_CloseEnObj.Get());
}

// Crouch is settled first because it changes what the jump button does: a crouching player drops
// through a one-way platform, and on other ground the press does nothing. A standing player jumps
// on a press or on one buffered by StepInAir.
void PlayerCtrl::StepOnGround() {
  SetCrouch(DownBtn());
  const bool jump = JumpBtn();
  if (m_Crouch) {
    if (jump && ChackOnOWPlat(m_Foot->Position().XY())) DropDown(m_FootCol2D, m_DownCol);
  } else if (jump || m_IsPreJump) {
    Jump();
    m_IsPreJump = false;
  }
  SetAnim(Const::Anim::Land, true);
  m_Balling = false;
  m_AirJumpTimes = 0;
  m_HUD->SetActDoubleJumpTips(false);
}

// A remaining air jump wins over buffering. Without one, a press close above the ground is
// remembered in m_IsPreJump and spent by StepOnGround on landing.
void PlayerCtrl::StepInAir() {
  if (JumpBtn()) {
    if (m_AirJumpTimes > 0) {
      Jump();
      --m_AirJumpTimes;
      m_HUD->SetActDoubleJumpOn(false);
    } else if (CanPreJump()) {
      m_IsPreJump = true;
    }
  }
  m_Balling = m_BallingSkill.Charged();
  SetAnim(Const::Anim::Land, false);
  SetCrouch(false);
}

void PlayerCtrl::PickUpItems() {
  std::vector<Collider*> hits;
  ChackNearItem(hits);
  for (Collider* hit : hits) {
    auto* item = hit->GetNode().TryGetAbove<ItemBase>();
    // A heal item stays on the ground while health is full. The cast gives null for a null item,
    // so item needs testing only below.
    const bool wasted = dynamic_cast<HealItem*>(item) && CurHP() >= MaxHP();
    if (item && !wasted) item->ReadyPick(*this);
  }
}

bool PlayerCtrl::ChackNearItem(std::vector<Collider*>& hits) const {
  static const LayerMask kItems = Layers({Const::ColLayer::ExpItem});
  hits = Physics::OverlapCircleAll(Position().XY(), mCfg->PickupRange, kItems);
  return true;
}

bool PlayerCtrl::DownBtn() const {
  const bool down = m_CanMove && Input::Axis(Const::Y_Axis) < kCrouchBelowAxis;
  UIMgr::GameForm->IsJSDownHolder(down);
  return down;
}

bool PlayerCtrl::JumpBtn() const { return m_CanMove && Input::ButtonWentDown(kJumpButton); }

bool PlayerCtrl::JumpDownBtn() const {
  return DownBtn() && Input::KeyWentDown(InputEvent::KeyName::Jump);
}

// The speed test keeps a press made just after take-off, with the ground still near, from being
// buffered as the next jump.
bool PlayerCtrl::CanPreJump() const {
  static const LayerMask kGround = Layers({Const::ColLayer::OneWayPlat, Const::ColLayer::Floor});
  return m_Rb2D->Velocity().y < kPreJumpRiseSpeed &&
         Physics::CastRay(m_Foot->Position().XY(), kDown.XY(), kPreJumpHeight, kGround);
}

void PlayerCtrl::SetCrouch(bool b) {
  m_Crouch = b;
  SetAnim(Const::Anim::Crouch, b);
}

void PlayerCtrl::OnPhysicsStep() {
  if (m_IsGrounded) Brake();
  if (m_CanMove) MoveLR();
}

// The ground has no friction, so a boss's sideways push would otherwise last until the next wall.
void PlayerCtrl::Brake() {
  const float speed = m_Rb2D->Velocity().x;
  if (speed == 0) return;
  const float most = kGroundBraking * Clock::Delta();
  // Takes off at most what is left, so braking ends at 0 and never reverses. With a step of 0.02 s
  // the limit is 1.2: a speed of 5 becomes 3.8, and 0.8 becomes 0.
  Extenstion::SetVelocityX(*m_Rb2D, speed - Clamp(speed, -most, most));
}

void PlayerCtrl::MoveLR() {
  const float dir = GetXRawAxis(Input::Axis(Const::X_Axis));
  const bool running = dir != 0 && !m_Crouch;
  // A crouching player can still turn around, but does not walk.
  if (dir != 0) Face(dir);
  if (running) MoveObj(kRight * dir, MoveSpeed());
  SetRunAnim(running);
  if (m_IsGrounded) BallingSkillCharge(dir != 0 ? kRunningChargeSpeed : kRestingChargeSpeed);
}

// Any tilt counts in full: 0.1 gives 1 and -0.1 gives -1, so walking speed does not depend on how
// far the stick is pushed.
float PlayerCtrl::GetXRawAxis(float axis) { return axis > 0 ? 1 : axis < 0 ? -1 : 0; }

void PlayerCtrl::MoveObjUD(float yaxis, float speed) {
  tmpYDir = GetXRawAxis(yaxis);
  MoveObj(kUp * yaxis, speed);
}

void PlayerCtrl::FlowMode() {
  m_FlowModeTimer.Cancel();
  m_Flowing = true;
  // Entering again while already floating finds a gravity of 0. Saving that would leave the player
  // weightless after EndFlowMode, so only a real value is kept.
  if (m_Rb2D->GravityScale() != 0) gScal = m_Rb2D->GravityScale();
  m_Rb2D->SetGravityScale(0);
  m_FootCol2D->SetEnabled(false);
  m_Rb2D->Halt();
  SetAnim(Const::Anim::Flow, true);
  m_FlowModeTimer = Timer::After(*this, kFlowSeconds, [this] { EndFlowMode(); });
}

void PlayerCtrl::EndFlowMode() {
  // The mode can be ended before its time, and the timer must not end a later one.
  m_FlowModeTimer.Cancel();
  SetAnim(Const::Anim::Flow, false);
  m_Flowing = false;
  m_Rb2D->SetGravityScale(gScal);
  m_FootCol2D->SetEnabled(true);
  m_Rb2D->Halt();
}

}  // namespace ringfall
