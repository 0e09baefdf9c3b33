/*
 * Builds the jumping boss: a body on solid feet, the controller with its behaviours, a rig of
 * moving parts, and the shield, death and warnings. Each state of its animation is a list of
 * poses, and Rig::Animate spreads them over the trunk, jaw, guns, legs and eyes with the same key
 * times, which keeps the parts together. AddRig makes the guns, so it has to run before
 * AddBossDeath looks them up. The controller likewise comes before the shield and the landing
 * mark.
 */
#include "battle/progression/const.h"
#include "content/bosses/boss_parts.h"
#include "content/content.h"
#include "enemies/bosses/jump_boss_behaviours.h"
#include "engine/animation/particles.h"
#include "engine/animation/state_machine.h"
#include "engine/render/camera.h"

namespace ringfall {
namespace {

constexpr float kRadius = 1.7f;
constexpr float kBrokenRadius = 1.15f;
constexpr float kFeetDepth = EnemyJumpBossCtrl::kFeetDepth;
// The feet stop the boss at a wall, and a gun that points down swings in beside its pivot, so that
// even there a downward shot starts clear of the wall.
constexpr float kFeetWidth = 2.36f;
// The pivot lies inside the feet's half width of 1.18. With the right gun turned to point straight
// down, its muzzle moves from 0.2 outside the pivot to 0.2 inside, at 0.92.
constexpr Vec2 kGunPlace{1.12f, 0.75f};
constexpr Vec2 kMuzzle{0.2f, 0.86f};
constexpr Vec2 kLegPlace{0.88f, -0.1f};
constexpr Vec2 kJawPlace{0, -0.18f};

// The parts that move, and the poses that its clips go through.
struct Rig {
  // Zero stands for rest in each field but the time, so a pose such as {1.4f} means back at rest
  // by then.
  struct Pose {
    float time;
    float lift = 0;    // of the trunk and the guns
    float squash = 0;  // wider and lower above 0, taller and thinner below
    float roar = 0;    // 1 is the jaw wide open
    float splay = 0;   // the legs' outward angle
    float squint = 0;  // 1 is the eyes shut
  };

  // Right, then left.
  std::vector<Node*> guns, legs, eyes;
  Node *trunk, *jaw;

  Clip& Animate(Clip& clip, const std::vector<Pose>& poses) const {
    // Makes one track by picking a single value out of each pose. The decltype is not evaluated,
    // so it only names the key type and never reads poses[0].
    const auto keys = [&](auto value) {
      Keys<decltype(value(poses[0]))> result;
      for (const Pose& pose : poses) result.push_back({pose.time, value(pose)});
      return result;
    };
    clip.Move(*trunk, keys([](Pose p) {
          return Vec2{0, p.lift};
        }))
        .Stretch(*trunk, keys([](Pose p) {
          return Vec2{1 + p.squash, 1 - p.squash};
        }))
        .Move(*jaw, keys([](Pose p) {
          return kJawPlace - Vec2{0, 0.15f * p.roar};
        }));
    for (size_t i = 0; i < guns.size(); ++i) {
      const float side = i == 0 ? 1 : -1;
      // The guns hang on the boss, not on the trunk, so the trunk's lift and squash are worked out
      // again for them. A squash of 0.2 with a lift of -0.25 takes the right gun from (1.12, 0.75)
      // to (1.344, 0.35).
      const auto mount = [side](Pose p) {
        return kGunPlace * Vec2{side * (1 + p.squash), 1 - p.squash} + Vec2{0, p.lift};
      };
      // The legs hang on the art and do not follow the trunk, so the feet stay put while it bobs.
      // The eyes are children of the trunk and need nothing but the squint.
      clip.Move(*guns[i], keys(mount))
          .Turn(*legs[i], keys([side](Pose p) { return side * p.splay; }))
          .Stretch(*eyes[i], keys([](Pose p) {
            return Vec2{1, 1 - p.squint};
          }));
    }
    return clip;
  }
};

Rig AddRig(Node& boss, Node& art) {
  Rig rig;
  AddGlow(art, 6, Palette::kOrange.WithAlpha(0.25f), Order::kBoss - 2, {0, 0.3f});
  rig.trunk = &AddSprite(art, "Trunk", "bosses/jumping_body", Order::kBoss + 1);
  rig.jaw = &AddSprite(*rig.trunk, "Jaw", "bosses/jumping_jaw", Order::kBoss + 3, kJawPlace);
  // The right side goes first, as Animate expects.
  for (float side : {1.f, -1.f}) {
    rig.guns.push_back(&AddBossGun(boss, side, "bosses/jumping_gun", kGunPlace, -60, {kMuzzle}));
    rig.legs.push_back(&AddSidePart(art, side, "bosses/jumping_leg", Order::kBoss, kLegPlace));
    rig.eyes.push_back(
        &AddSidePart(*rig.trunk, side, "bosses/jumping_eye", Order::kBoss + 2, {0.54f, 0.48f}));
  }
  return rig;
}

// Returns what raises the dust and shakes the view on a landing.
std::function<void()> AddThud(Node& boss) {
  const ParticleSettings settings{.sprite = Sprite::Load("fx/smoke"),
                                  .burst = 16,
                                  .life = {0.3f, 0.55f},
                                  .speed = {3, 9},
                                  .size = {0.6f, 1.1f},
                                  .cone = 190,
                                  .radius = 0.8f,
                                  .drag = 5};
  auto& dust =
      AddShape<ParticleEmitter>(boss.AddChild("Dust", kDown * kFeetDepth), Order::kBoss - 1,
                                settings, Palette::kFaintText.WithAlpha(0.6f));
  auto& jolt = boss.Add<ImpulseSource>();
  jolt.strength = 0.15f;
  // The function refers to components of this boss, and AddStates stores it in a state of the same
  // boss. Neither the dust nor the jolt starts without it.
  return [&dust, &jolt] {
    dust.Play();
    jolt.Fire();
  };
}

void AddStates(Node& boss, const Rig& rig) {
  auto& anim = boss.Add<StateMachine>();
  rig.Animate(anim.AddState("Idle", 1.4f).Looping(),
              {{0}, {.time = 0.7f, .lift = -0.06f, .squash = 0.03f, .roar = 0.5f}, {1.4f}});
  // A crouch until 0.3, then a sudden stretch at 0.42. No transition leaves "Jump" at its end, so
  // the last pose has to suit a boss that is still in the air.
  rig.Animate(anim.AddState("Jump", 0.7f),
              {{0},
               {.time = 0.3f, .lift = -0.25f, .squash = 0.2f, .splay = 18, .squint = 0.5f},
               {.time = 0.42f, .lift = 0.25f, .squash = -0.18f, .roar = 1, .splay = -22},
               {.time = 0.7f, .lift = 0.1f, .squash = -0.05f, .roar = 1, .splay = -10}});
  // The thud is tied to time 0 of the state, so dust and shake come with the first contact, ahead
  // of the deepest squash at 0.08.
  rig.Animate(anim.AddState("Ground", 0.4f).Call(0, AddThud(boss)),
              {{0}, {.time = 0.08f, .lift = -0.25f, .squash = 0.22f, .splay = 20}, {0.4f}});
  // The pose a hit ends in. It has to look right for as long as the boss waits for the recover
  // trigger.
  const Rig::Pose dazed{
      .time = 0.4f, .lift = -0.15f, .squash = 0.1f, .roar = 1, .splay = 40, .squint = 0.7f};
  rig.Animate(anim.AddState("Hited", 0.4f), {{.time = 0, .squash = -0.15f, .roar = 1}, dazed});
  rig.Animate(anim.AddState("Recover", 1.2f),
              {{.time = 0, .lift = -0.15f, .splay = 40, .squint = 0.7f},
               {.time = 0.4f, .lift = 0.2f, .squash = -0.1f, .roar = 1},
               {.time = 0.9f, .lift = 0.15f, .squash = -0.06f, .roar = 1},
               {1.2f}});

  anim.AddTransition(StateMachine::kAnyState, "Hited").OnTrigger(Const::Anim::BossHited);
  anim.AddTransition(StateMachine::kAnyState, "Jump").OnTrigger(Const::Anim::BossJump);
  // "Hited" is left out, so a boss that lands while dazed keeps its dazed pose. "Ground" is left
  // out too, so a second trigger does not restart the landing.
  for (const char* from : {"Idle", "Jump", "Recover"}) {
    anim.AddTransition(from, "Ground").OnTrigger(Const::Anim::BossGround);
  }
  anim.AddTransition("Hited", "Recover").OnTrigger(Const::Anim::BossRecover);
  for (const char* from : {"Ground", "Recover"}) anim.AddTransition(from, "Idle").AtEnd();
}

// It stands at the player, under a lane that comes down from the sky.
void AddSlamHint(Node& boss) {
  // Because `to` is below `from`, the lane is flipped and its arrows run down, from 16 above the
  // hint to 0.7 below it.
  Node& hint = AddWarningLane(
      boss, {.from = 16, .to = -0.7f, .width = 2 * kRadius, .aimSeconds = 2, .seconds = 2.5f});
  // The mark is a child of the hint and not of the flipped strip, so it stays at the hint's
  // origin.
  Node& mark = AddSprite(hint, "Mark", "fx/crosshair", Order::kRings, {}, Palette::kRed);
  mark.SetLocalScale(2.4f);
  AddSpin(mark, 2);
}

}  // namespace

void BuildJumpBoss(Node& boss) {
  Node& art = AddBossFrame(boss, kRadius);
  boss.Add<Body>();
  Node& feet = boss.AddChild("Feet");
  feet.SetLayer(kFootingLayer);
  // The box is centred on the boss, so its full height of twice kFeetDepth puts the soles exactly
  // kFeetDepth below, where AddThud places the dust.
  feet.Add<BoxCollider>(ColliderKind::Solid, Vec2{kFeetWidth, 2 * kFeetDepth});

  auto& ctrl = boss.Add<EnemyJumpBossCtrl>();
  // A second, smaller trigger besides the one of 1.7 from AddBossFrame. The controller gets a
  // handle to tell it from the other.
  ctrl.m_BrokenCol = boss.Add<CircleCollider>(ColliderKind::Trigger, kBrokenRadius);
  // Fast off the ground, slow over the top and fast down again.
  ctrl.AnimCrv = Curve({{0, 0, 1.7f}, {0.5f, 0.5f, 0.5f}, {1, 1, 1.7f}});

  auto& bounces = boss.Add<JumpBehaviour>();
  bounces.Dri = {0.56f, 1};
  bounces.Forcelist = {17.5f, 17, 18.5f};
  boss.Add<SideShootBehaviour>().BehaviourTime = 3;
  boss.Add<SummonBehaviour>();
  boss.Add<JumpSBBehaviour>();

  // The rig is a temporary that lives just for this call; the clips have their targets and keys by
  // the time it is gone.
  AddStates(boss, AddRig(boss, art));
  AddBossShield(boss, kRadius);
  AddBossDeath(boss, art, Palette::kOrange);
  AddSlamHint(boss);
  AddLandingMark(boss, kRadius, kFeetWidth);
}

}  // namespace ringfall
