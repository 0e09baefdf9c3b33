/*
 * Builds the robot from sprites and drives it with a state machine. Assemble creates the node tree
 * and returns references to the parts that move; the state functions turn these into one clip per
 * state, and AddTransitions links the states by conditions. Clips also reach beyond the picture:
 * at set times they play dust or send "CROUCH" and "LAND" through the AnimEventHelper on the
 * robot's node. Rest positions are shared constants, so building and animating start from the same
 * pose.
 */
#include "battle/progression/const.h"
#include "content/look.h"
#include "content/player/player_parts.h"
#include "content/swing.h"
#include "engine/animation/particles.h"
#include "engine/animation/state_machine.h"
#include "foundation/anim_event_helper.h"

namespace ringfall {
namespace {

constexpr Vec2 kMidRest{0, -0.07f};
constexpr Vec2 kBackHip{-0.08f, -0.28f};
constexpr Vec2 kFrontHip{0.08f, -0.28f};
constexpr float kMuzzleDistance = 0.62f;

// What the clips move. `legs` holds both of them; `mid` holds the torso, the head and the gun.
struct Rig {
  // `head` is really the neck node, so turning it swings the head picture about the neck and not
  // about its own middle.
  Node &root, &legs, &backLeg, &frontLeg, &mid, &head, &ball;
  ParticleEmitter &dust, &stepDust;
  AnimEventHelper& relay;
};

void AddGun(Node& mid) {
  Node& gun = AddSprite(mid, "Gun", "player/gun", Order::kPlayer + 4, {-0.02f, -0.02f});
  // The gun picture points up, and this turns it to the right. Its children are placed along its
  // own up axis, so the muzzle at {0, 0.62} ends up 0.62 to the right of the grip.
  gun.SetLocalRotation(Quat::AboutZ(-90));
  gun.AddChild("Point", {0, kMuzzleDistance});
  const ParticleSettings flash{.sprite = Sprite::Load("fx/spark"),
                               .burst = 5,
                               .life = {0.08f, 0.14f},
                               .speed = {2, 5},
                               .size = {0.3f, 0.5f},
                               .cone = 80,
                               .alongFlight = true,
                               .attached = true};
  AddShape<ParticleEmitter>(gun.AddChild("ShootEff", {0, kMuzzleDistance}), Order::kEffect, flash,
                            Palette::kYellow);
}

ParticleEmitter& AddDust(Node& player, std::string name, int puffs, float speed) {
  // Speeds run from half of `speed` up to it: 3.5 to 7 for the burst of twelve puffs, 0.75 to 1.5
  // for the single step puff.
  const ParticleSettings dust{.sprite = Sprite::Load("fx/smoke"),
                              .burst = puffs,
                              .life = {0.25f, 0.4f},
                              .speed = {speed / 2, speed},
                              .size = {0.25f, 0.45f},
                              .cone = 180,
                              .radius = 0.15f,
                              .gravity = 9,
                              .drag = 6,
                              .endSize = 0.4f,
                              .endTint = kWhite.WithAlpha(0)};
  return AddShape<ParticleEmitter>(player.AddChild(std::move(name), {0, -kPlayerFootDepth}),
                                   Order::kPlayer - 1, dust, Palette::kFaintText.WithAlpha(0.7f));
}

Rig Assemble(Node& player) {
  Node& root = player.AddChild("Anim2D");
  Node& legs = root.AddChild("Body");
  const Color shaded{0.72f, 0.78f, 0.9f};
  // Draw orders climb from the back leg through front leg, torso, head and gun to the ball, each
  // one higher. The back leg is also tinted darker to set it apart from the front one.
  Node& backLeg = AddSprite(legs, "BackLeg", "player/leg", Order::kPlayer, kBackHip, shaded);
  Node& frontLeg = AddSprite(legs, "FrontLeg", "player/leg", Order::kPlayer + 1, kFrontHip);

  Node& mid = root.AddChild("Mid", Vec3(kMidRest));
  AddSprite(mid, "Torso", "player/body", Order::kPlayer + 2, {0, -0.03f});
  Node& neck = mid.AddChild("Neck", {0, 0.15f});
  AddSprite(neck, "Head", "player/head", Order::kPlayer + 3, {0.01f, 0.28f});
  AddGun(mid);

  Node& ball = AddSprite(root, "Ball", "player/ball", Order::kPlayer + 5);
  AddGlow(ball, 2, Palette::kYellow.WithAlpha(0.25f), Order::kPlayer);
  ball.SetActive(false);

  // The dust emitters hang from the player and not from the robot's root, so stretching or moving
  // the root leaves them at the soles.
  return {root,
          legs,
          backLeg,
          frontLeg,
          mid,
          neck,
          ball,
          AddDust(player, "Dust", 12, 7),
          AddDust(player, "StepDust", 1, 1.5f),
          root.Add<AnimEventHelper>()};
}

// Clips set the torso's whole position, so each offset has to be added to the rest position.
Vec2 MidAt(float x, float y) { return kMidRest + Vec2(x, y); }

void AddIdle(StateMachine& machine, const Rig& rig) {
  constexpr float kBreath = 1.8f;
  machine.AddState("Idle", kBreath)
      .Looping()
      .Move(rig.mid, Swing(kMidRest, MidAt(0, -0.035f), kBreath))
      .Turn(rig.head, Swing(2.f, -3.f, kBreath));
}

void AddRun(StateMachine& machine, const Rig& rig) {
  // A stride of 0.36 s holds two steps of 0.18 s. The back leg is lifted during the first and the
  // front leg during the second, while the torso is low at 0, 0.18 and 0.36 s and high at 0.09 and
  // 0.27 s, when the puffs come.
  constexpr float kStride = 0.36f, kStep = kStride / 2, kSwing = 48;
  const Vec2 low = MidAt(0.04f, -0.03f), high = MidAt(0.05f, 0.05f), lift{0, 0.09f};
  // Binds to the emitter itself and not to the Rig, which is a local of AddRobot and gone by the
  // time a clip plays.
  const auto puff = [&dust = rig.stepDust] { dust.Play(); };
  machine.AddState("Run", kStride)
      .Looping()
      .Turn(rig.frontLeg, Swing(kSwing, -kSwing, kStride))
      .Turn(rig.backLeg, Swing(-kSwing, kSwing, kStride))
      // Each leg is lifted while it swings forward.
      .Move(rig.backLeg, Swing(kBackHip, kBackHip + lift, kStep))
      .Move(rig.frontLeg,
            {{kStep, kFrontHip}, {kStep * 1.5f, kFrontHip + lift}, {kStride, kFrontHip}})
      .Move(rig.mid,
            {{0, low}, {kStep / 2, high}, {kStep, low}, {kStep * 1.5f, high}, {kStride, low}})
      .Turn(rig.head, {{0, -9}})
      .Call(kStep / 2, puff)
      .Call(kStep * 1.5f, puff);
}

void AddCrouch(StateMachine& machine, const Rig& rig) {
  // Folding scales the legs about the robot's centre, which would lift the soles from -0.7 to
  // -0.385. Moving them down by 0.7 * 0.45 = 0.315 puts them back on the ground.
  constexpr float kFold = 0.55f;
  machine.AddState("Crouch", 0.1f)
      .Stretch(rig.legs, {{0, {1.25f, kFold}}})
      .Move(rig.legs, {{0, {0, -kPlayerFootDepth * (1 - kFold)}}})
      .Turn(rig.frontLeg, {{0, 14}})
      .Turn(rig.backLeg, {{0, -14}})
      .Move(rig.mid, {{0, MidAt(0.02f, -0.27f)}})
      .Move(rig.head, {{0, {0.03f, 0.09f}}})
      .Turn(rig.head, {{0, -7}})
      .Call(0, [&relay = rig.relay] { relay.OnAnimEventCall("CROUCH"); });
}

void AddLand(StateMachine& machine, const Rig& rig) {
  // The whole robot is squashed here, with the same correction as in the crouch: 0.7 * 0.26 =
  // 0.182 down, so that the soles stay at -0.7. Both tracks share their key times, or the feet
  // would leave the floor on the way back.
  constexpr float kLength = 0.14f, kSquash = 0.74f;
  machine.AddState("Land", kLength)
      .Stretch(rig.root, {{0.06f, {1.2f, kSquash}}, {kLength, {1, 1}}})
      .Move(rig.root, {{0.06f, {0, -kPlayerFootDepth * (1 - kSquash)}}, {kLength, {0, 0}}})
      .Call(0, [&relay = rig.relay, &dust = rig.dust] {
        dust.Play();
        relay.OnAnimEventCall("LAND");
      });
}

void AddAirStates(StateMachine& machine, const Rig& rig) {
  // Does not loop, because the way from here to "Fall" waits for the end of these 0.4 s.
  machine.AddState("Jump", 0.4f)
      .Stretch(rig.root, {{0.08f, {0.86f, 1.16f}}, {0.4f, {1, 1}}})
      .Turn(rig.frontLeg, {{0, 35}})
      .Turn(rig.backLeg, {{0, -30}})
      .Turn(rig.head, {{0, 10}})
      .Call(0, [&dust = rig.dust] { dust.Play(); });

  constexpr float kFlail = 0.3f;
  machine.AddState("Fall", kFlail)
      .Looping()
      .Turn(rig.frontLeg, Swing(30.f, 10.f, kFlail))
      .Turn(rig.backLeg, Swing(-10.f, -34.f, kFlail))
      .Move(rig.mid, {{0, MidAt(0, 0.04f)}})
      .Turn(rig.head, {{0, -12}});

  constexpr float kSpin = 0.42f;
  // The torso node carries the head and the gun, so hiding it and the legs leaves just the ball
  // and its glow. One full turn at an even pace makes the loop seamless.
  machine.AddState("Ball", kSpin)
      .Looping()
      .Show(rig.ball, {{0, true}})
      .Show(rig.mid, {{0, false}})
      .Show(rig.legs, {{0, false}})
      .Turn(rig.ball, {{0, 0}, {kSpin, -360, Ease::Linear}});

  constexpr float kDrift = 1;
  machine.AddState("Flow", kDrift)
      .Looping()
      .Move(rig.root, Swing<Vec2>({0, 0}, {0, 0.12f}, kDrift))
      .Turn(rig.frontLeg, Swing(-8.f, -24.f, kDrift))
      .Turn(rig.backLeg, Swing(-34.f, -18.f, kDrift))
      .Turn(rig.head, {{0, 8}});
}

void AddTransitions(StateMachine& machine) {
  using namespace Const::Anim;
  constexpr std::string_view kAny = StateMachine::kAnyState;
  // Quoted names are states, and bare ones are parameters from Const::Anim. `Land` is thus a
  // condition that holds on the ground, while "Land" is the short squash on touching down.
  machine.AddTransition(kAny, "Flow").If(Flow);
  machine.AddTransition("Flow", "Fall").If(Flow, false);
  // Asking for no Flow lets "Flow" win while both are set; otherwise the two transitions from any
  // state would compete.
  machine.AddTransition(kAny, "Ball").If(Balling).If(Flow, false);
  // A jump trigger during Balling must not replace the ball with the upright jump pose.
  machine.AddTransition(kAny, "Jump").OnTrigger(Jump).If(Balling, false);

  for (const char* airborne : {"Ball", "Jump", "Fall"}) {
    machine.AddTransition(airborne, "Land").If(Land);
  }
  machine.AddTransition("Ball", "Fall").If(Balling, false);
  machine.AddTransition("Jump", "Fall").AtEnd();
  // Covers leaving the ground without a jump, such as running off an edge, when no trigger is set.
  // "Flow" is absent since it has its own way to "Fall".
  for (const char* standing : {"Idle", "Run", "Crouch", "Land"}) {
    machine.AddTransition(standing, "Fall").If(Land, false);
  }

  // Airborne states are left out, so a crouch asked for in the air has to wait until the robot has
  // passed through "Land".
  for (const char* upright : {"Idle", "Run", "Land"}) {
    machine.AddTransition(upright, "Crouch").If(Crouch);
  }
  machine.AddTransition("Crouch", "Idle").If(Crouch, false);
  machine.AddTransition("Idle", "Run").If(IsRunning);
  machine.AddTransition("Run", "Idle").If(IsRunning, false);
  // Both ways out wait for the squash to finish, though a crouch or a fall can cut it short. A
  // running robot goes straight on to "Run", without a moment of "Idle".
  machine.AddTransition("Land", "Run").If(IsRunning).AtEnd();
  machine.AddTransition("Land", "Idle").AtEnd();
}

}  // namespace

StateMachine& AddRobot(Node& player) {
  // The Rig may end with this function, because the clips refer to the nodes and components in the
  // tree and not to the struct.
  const Rig rig = Assemble(player);
  auto& machine = rig.root.Add<StateMachine>();
  AddIdle(machine, rig);
  AddRun(machine, rig);
  AddCrouch(machine, rig);
  AddLand(machine, rig);
  AddAirStates(machine, rig);
  AddTransitions(machine);
  return machine;
}

}  // namespace ringfall
