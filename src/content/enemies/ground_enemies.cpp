/*
 * Builds the enemies that gravity holds to the ground: two walkers, two jumpers and a grenadier.
 * Each builder adds its controller, loads the record and makes an EnemyRig with full gravity, then
 * a helper adds the parts and the clips that move them. The jumpers and the grenadier also get
 * states that switch on flags rather than triggers, so the controller's flags decide when a leap
 * or a throw begins and when it may end.
 */
#include "content/enemies/enemy_effects.h"
#include "content/enemies/enemy_rig.h"
#include "content/enemies/enemy_templates.h"
#include "content/look.h"
#include "content/swing.h"
#include "enemies/enemy_anim.h"
#include "enemies/ground/enemy_gren_ctrl.h"
#include "enemies/ground/enemy_jumper_ctrl.h"

namespace ringfall {
namespace {

constexpr float kSmallRadius = 0.4f;
constexpr float kBigRadius = 0.9f;

// The seconds into a throw at which the grenade leaves, and the throw's length.
constexpr float kReleaseTime = 0.9f;
constexpr float kThrowSeconds = 1.3f;
constexpr float kMortarRestAngle = -12;
constexpr float kForwardThrowAngle = -38;
// Steep, since a fleeing grenadier throws hard at a player who is near.
constexpr float kBackwardThrowAngle = 16;
constexpr Vec2 kMortarMuzzle{0, 0.52f};

void AddWalk(EnemyRig& rig, const std::string& art, Vec2 backHip, Vec2 frontHip, float stride) {
  Node& back = rig.AddPart(rig.figure, "BackLeg", art + "_leg", -1, backHip);
  Node& front = rig.AddPart(rig.figure, "FrontLeg", art + "_leg", -1, frontHip);
  Node& torso = rig.AddTorso(art + "_body");
  // A quarter of the leg's height: hips at -0.18 lift the torso by 0.045, twice in a stride, once
  // for each leg. The legs hang from the figure and not from the torso, so they don't rise with
  // it.
  const Vec2 bob{0, -backHip.y * 0.25f};
  rig.AddIdle(stride)
      .Turn(back, Swing(-30.f, 30.f, stride))
      .Turn(front, Swing(30.f, -30.f, stride))
      .Turn(torso, Swing(-4.f, 4.f, stride))
      .Move(torso,
            {{0, {}}, {stride / 4, bob}, {stride / 2, {}}, {stride * 3 / 4, bob}, {stride, {}}});
}

// On the ground it bounces on its springs; in the air it stretches.
void AddHops(EnemyRig& rig, const std::string& art, const std::vector<Vec2>& hips,
             float springLength) {
  constexpr float kBounceSeconds = 0.34f;
  constexpr float kLeapSeconds = 0.4f;
  constexpr float kSquash = 0.45f;
  Clip& bounce = rig.AddIdle(kBounceSeconds);
  // Made with AddState and not AddAttack, since a leap lasts as long as the flag is set and not as
  // long as the clip.
  Clip& leap = rig.anim.AddState(EnemyAnim::InAir, kLeapSeconds);
  rig.anim.AddTransition(rig.kIdle, EnemyAnim::InAir).If(EnemyAnim::InAir);
  rig.anim.AddTransition(EnemyAnim::InAir, rig.kIdle).If(EnemyAnim::InAir, false);

  // The hip drops by as much as the spring shortens. For a length of 0.3 it sinks 0.135 while the
  // spring shrinks to 0.165, which adds up to 0.3 again, so a spring drawn downward from its hip
  // keeps its foot in place.
  const Vec2 sag{0, -springLength * kSquash};
  for (const Vec2 hip : hips) {
    Node& spring = rig.AddPart(rig.figure, "Spring", art + "_spring", -1, hip);
    bounce.Move(spring, Swing(hip + sag, hip, kBounceSeconds))
        .Stretch(spring, Swing<Vec2>({1, 1 - kSquash}, {1, 1}, kBounceSeconds));
    leap.Stretch(spring, {{0, {1, 1.8f}}, {kLeapSeconds, {1, 1.1f}}});
  }
  Node& torso = rig.AddTorso(art + "_body");
  bounce.Move(torso, Swing(sag, {}, kBounceSeconds))
      .Stretch(torso, Swing<Vec2>({1.12f, 0.88f}, {1, 1}, kBounceSeconds));
  leap.Stretch(torso, {{0, {0.82f, 1.22f}}, {kLeapSeconds, {1, 1}}});
}

// The mortar swings to `angle` and glows, then kicks back as the grenade leaves.
void AddThrow(EnemyRig& rig, EnemyGrenCtrl& enemy, bool backward) {
  const std::string name = backward ? "ThrowBack" : "Throw";
  const float angle = backward ? kBackwardThrowAngle : kForwardThrowAngle;
  // The parts are found by name, so the gun with its Mortar, Flare and Glow has to be complete
  // before this runs.
  Node& gun = rig.root.Find("Gun");
  auto& flare = gun.Find("Flare").Get<ParticleEmitter>();

  Clip& clip = rig.anim.AddState(name, kThrowSeconds);
  // The gun itself is turned but never stretched, because its mount rewrites its scale; the Mortar
  // below it takes the stretch. The first and last angles equal the one that the builder sets, so
  // the gun doesn't jump on entering or leaving the throw.
  clip.Turn(gun, {{0, kMortarRestAngle},
                  {0.35f, angle, Ease::OutBack},
                  {kReleaseTime + 0.1f, angle},
                  {kThrowSeconds, kMortarRestAngle}})
      .Stretch(gun.Find("Mortar"), {{0, {1, 1}},
                                    {kReleaseTime - 0.05f, {1.45f, 0.85f}},
                                    {kReleaseTime + 0.05f, {0.85f, 1.3f}},
                                    {kThrowSeconds, {1, 1}}})
      .Fade(gun.Find("Glow"), {{0, 0}, {kReleaseTime, 1}, {kReleaseTime + 0.1f, 0}})
      .Call(kReleaseTime, [&enemy, &flare] {
        // An enemy that can't act shows no flare, but the controller is told of the launch either
        // way.
        if (enemy.CanAct()) flare.Play();
        enemy.OnAnimLaunch();
      });
  rig.Blink(clip, kReleaseTime);
  // Both conditions must hold. The two throws ask for opposite values of PlayerBehind, so a launch
  // can start just one of them.
  rig.anim.AddTransition(rig.kIdle, name)
      .If(EnemyAnim::Launch)
      .If(EnemyAnim::PlayerBehind, backward);
  // Waiting for Launch to be cleared keeps the idle state from starting a second throw on the same
  // flag.
  rig.anim.AddTransition(name, rig.kIdle).AtEnd().If(EnemyAnim::Launch, false);
}

}  // namespace

void BuildWalker(Node& node) {
  auto& enemy = node.Add<EnemyCtrl>();
  enemy.Data = EnemyMovingData::Load(EnemyRecord("Enemy"));
  EnemyRig rig(enemy, kSmallRadius, 1);
  AddWalk(rig, "walker", {-0.18f, -0.18f}, {0.14f, -0.18f}, 0.4f);
}

void BuildBigWalker(Node& node) {
  auto& enemy = node.Add<EnemyNBigCtrl>();
  enemy.Data = EnemyMovingData::Load(EnemyRecord("EnemyBig"));
  EnemyRig rig(enemy, kBigRadius, 1);
  AddWalk(rig, "big_walker", {-0.42f, -0.48f}, {0.32f, -0.48f}, 0.8f);
}

void BuildJumper(Node& node) {
  auto& enemy = node.Add<EnemyJumperCtrl>();
  enemy.DataJ = EnemyJumpingData::Load(EnemyRecord("EnemyJumper"));
  // The radius comes from the controller, so the circle ends where the controller takes the feet
  // to be.
  EnemyRig rig(enemy, enemy.Feet(), 1);
  AddHops(rig, "jumper", {{0, -0.1f}}, 0.3f);
}

void BuildBigJumper(Node& node) {
  auto& enemy = node.Add<EnemyJumperBigCtrl>();
  enemy.DataJ = EnemyJumpingData::Load(EnemyRecord("EnemyJumperBig"));
  EnemyRig rig(enemy, enemy.Feet(), 1);
  AddHops(rig, "big_jumper", {{-0.36f, -0.4f}, {0.36f, -0.4f}}, 0.5f);
}

void BuildGrenadier(Node& node) {
  constexpr float kRollSeconds = 0.6f;
  auto& enemy = node.Add<EnemyGrenCtrl>();
  enemy.DataG = EnemyGrenData::Load(EnemyRecord("EnemyGren"));
  EnemyRig rig(enemy, kSmallRadius, 1);

  Node& gun = rig.AddMount("Gun", {-0.27f, 0});
  gun.SetLocalRotation(Quat::AboutZ(kMortarRestAngle));
  rig.AddPart(gun, "Mortar", "grenadier_mortar", -1);
  gun.AddChild("Spr", Vec3(kMortarMuzzle));
  rig.AddWarningLight(gun, 1.5f, Palette::kMagenta, kMortarMuzzle);
  AddMuzzleFlare(gun, "Flare", kMortarMuzzle, Palette::kOrange);

  Clip& roll = rig.AddIdle(kRollSeconds);
  roll.Turn(rig.AddTorso("grenadier_body"), Swing(-3.f, 3.f, kRollSeconds));
  for (const float x : {-0.25f, 0.25f}) {
    Node& wheel = rig.AddPart(rig.figure, "Wheel", "grenadier_wheel", 1, {x, -0.27f});
    // A full turn ends where it began, and the linear ease keeps the speed even, so the loop shows
    // no seam.
    roll.Turn(wheel, {{0, 0}, {kRollSeconds, -360, Ease::Linear}});
  }
  AddThrow(rig, enemy, false);
  AddThrow(rig, enemy, true);
}

}  // namespace ringfall
