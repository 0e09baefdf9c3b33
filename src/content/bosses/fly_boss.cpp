/*
 * Builds the flying boss: a kinematic body with its controller and behaviours, the animated art,
 * two guns with lasers, the shield, the death and the lane that warns of a rush. Hits and recovery
 * reach the art as triggers of a state machine, while FlyBossLook sets the eye, the fading and the
 * streak in each late frame from the boss's position and shield state. The build order matters:
 * the controller precedes the shield, the guns precede the death, and the list of fading parts is
 * gathered before FlyBossLook takes it.
 */
#include "battle/progression/const.h"
#include "content/bosses/boss_parts.h"
#include "content/content.h"
#include "content/world/arena_plan.h"
#include "enemies/bosses/fly_boss_shooting.h"
#include "enemies/bosses/rushing_behaviour.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/state_machine.h"
#include "engine/animation/trail.h"

namespace ringfall {
namespace {

constexpr float kRadius = 2;
constexpr float kArtScale = 1.25f;
constexpr Vec2 kGunPlace{2.2f, -0.6f};
constexpr Vec2 kMuzzle{0.18f, 0.9f};

// The beams stop short of the walls, so a player can keep away instead of circling with them.
constexpr float kBeamLength = 10;
constexpr float kBeamWidth = 0.5f;

// The rushes start and end beyond the walls; the first one sweeps the floor.
constexpr float kWallX = Arena::kHalfWidth, kRushX = 20;
constexpr float kFirstRushY = -0.6f;

// The eye follows the player and a rush leaves a streak. The boss melts into the dark beyond the
// walls, where its rushes make it appear and vanish.
class FlyBossLook : public Component {
 public:
  FlyBossLook(EnemyBossObj& boss, Node& eye, Node& streak, std::vector<Handle<Node>> parts)
      : m_Boss(boss), m_Eye(eye), m_Streak(streak), m_Parts(std::move(parts)) {}

  void OnLateFrame() override {
    const Vec3 toPlayer = (m_Boss->TarPos() - m_Boss->Position()).Normalized();
    // The inverse rotation brings the world direction into the boss's own space, so the eye still
    // looks at the player when the boss lies on its side. It strays at most 0.06 from a rest point
    // 0.04 above the middle.
    m_Eye->SetLocalPosition(GetNode().Rotation().Inverse() * toPlayer * 0.06f + kUp * 0.04f);
    // This is 1 when the boss's centre is one radius beyond a wall and falls to 0 at 20, where a
    // rush starts or ends. Nearer the middle it exceeds 1, hence the clamp below.
    const float inside = (kRushX - std::abs(m_Boss->Position().x)) / (kRushX - kWallX - kRadius);
    for (const Handle<Node>& part : m_Parts) part->opacity = Clamp01(inside);
    // Above 0.99 the up axis is within about 8 degrees of level, so small tilts do not count as a
    // rush.
    const bool sideways = std::abs(GetNode().Up().x) > 0.99f;
    m_Streak->SetActive(sideways && inside > 0 &&
                        m_Boss->ShieldState == BossShieldState::Invincible);
  }

 private:
  Handle<EnemyBossObj> m_Boss;
  Handle<Node> m_Eye, m_Streak;
  std::vector<Handle<Node>> m_Parts;
};

Node& AddBeam(Node& laser) {
  Node& beam = laser.AddChild("Beam");
  // These are multiples of kBeamWidth: 1.1, 0.55 and 0.25 units. The middle layer nearly matches
  // the hit box, which is 0.5 wide, and the glow around it does no harm.
  const std::pair<float, Color> layers[] = {
      {2.2f, Palette::kMagenta.WithAlpha(0.25f)}, {1.1f, Palette::kMagenta}, {0.5f, kWhite}};
  for (const auto& [width, color] : layers) {
    AddShape<Line>(beam, Order::kShot, Vec3{}, kUp * kBeamLength, kBeamWidth * width, color);
  }
  AddGlow(beam, 3, Palette::kMagenta, Order::kShot);
  AddGlow(beam, 2.2f, Palette::kMagenta, Order::kShot, {0, kBeamLength});
  return beam;
}

// The circle of reach is centred on the boss, so one gun showing it is enough for both.
void AddLaser(Node& gun, Node& boss, bool showsReach) {
  Node& laser = gun.AddChild("Laser", kUp * kMuzzle.y);
  Node& beam = AddBeam(laser);
  Node& sight = laser.AddChild("Sight");
  AddShape<Line>(sight, Order::kShot, Vec3{}, kUp * kBeamLength, 0.1f, Palette::kMagenta);
  AddGlow(sight, 2, Palette::kMagenta, Order::kShot);

  // With the gun at zero rotation, both offsets cancel and the node sits at the boss's centre.
  Node& reach = laser.AddChild("Reach", -gun.LocalPosition() - laser.LocalPosition());
  if (showsReach) {
    // For the right gun the node is at (-2.2, -0.3), and the point half a unit past the beam's tip
    // is (2.2, 10.8) away from it. That gives a radius of about 11.
    const float radius = (kUp * (kBeamLength + kBeamWidth) - reach.LocalPosition()).Length();
    AddShape<Disc>(reach, kBossWarningOrder, radius, Palette::kMagenta.WithAlpha(0.55f), 0.08f)
        .dashes = {.enabled = true, .size = 72, .counted = true};
  }

  Node& hitBox = laser.AddChild("HitBox", kUp * (kBeamLength / 2));
  hitBox.SetLayer(kHazardLayer);
  hitBox.Add<BoxCollider>(ColliderKind::Trigger, Vec2{kBeamWidth, kBeamLength});
  hitBox.Add<EnemyLaserCtrl>().m_Center = boss;
  hitBox.SetActive(false);

  auto& player = laser.Add<ClipPlayer>();
  // The sight blinks as a warning. The beam appears at 0.8, still very thin, and the hit box
  // follows at 0.9 when the beam is widest, so nothing hurts before it can be seen.
  player.AddClip("BossLaserOpen", 1)
      .Show(sight, {{0, true}, {0.9f, false}})
      .Fade(sight, {{0, 0}, {0.15f, 1}, {0.3f, 0.4f}, {0.45f, 1}, {0.6f, 0.4f}, {0.7f, 1}})
      .Fade(reach, {{0, 0}, {0.3f, 1}})
      .Stretch(beam, {{0.78f, {0, 1}}, {0.9f, {1.4f, 1}, Ease::OutQuad}, {1, {1, 1}}})
      .Show(beam, {{0, false}, {0.8f, true}})
      .Show(hitBox, {{0, false}, {0.9f, true}});
  // The hit box goes first, so the beam is harmless during the 0.3 seconds it takes to thin out.
  player.AddClip("BossLaserClose", 0.3f)
      .Show(hitBox, {{0, false}})
      .Stretch(beam, {{0, {1, 1}}, {0.3f, {0, 1}, Ease::OutQuad}})
      .Show(beam, {{0, true}, {0.3f, false}})
      .Fade(reach, {{0, 1}, {0.3f, 0}});
}

// Returns the eye.
Node& AddBody(Node& boss, Node& art) {
  AddGlow(art, 6.5f, Palette::kMagenta.WithAlpha(0.3f), Order::kBoss - 2);
  Node& right = AddSidePart(art, 1, "bosses/flying_fin", Order::kBoss, {0.85f, 0.3f});
  Node& left = AddSidePart(art, -1, "bosses/flying_fin", Order::kBoss, {0.85f, 0.3f});
  AddSpin(AddSprite(art, "Ring", "bosses/flying_ring", Order::kBoss + 1), 9);
  AddSprite(art, "Body", "bosses/flying_body", Order::kBoss + 2);
  Node& eye = AddSprite(art, "Eye", "bosses/flying_eye", Order::kBoss + 3);

  auto& anim = boss.Add<StateMachine>();
  // `angles` is a copy, so negating it for the left fin leaves the caller's keys alone. The right
  // fin has to get its keys before that.
  const auto flap = [&](Clip& clip, Keys<float> angles) {
    clip.Turn(right, angles);
    for (Key<float>& key : angles) key.value = -key.value;
    clip.Turn(left, angles);
  };
  // The first and last keys agree, which lets the loop close without a jump.
  flap(anim.AddState("Hover", 2.4f)
           .Looping()
           .Move(art, {{0, {0, -0.1f}}, {1.2f, {0, 0.1f}}, {2.4f, {0, -0.1f}}})
           .Stretch(eye, {{2.1f, {1, 1}}, {2.2f, {1, 0.2f}}, {2.32f, {1, 1}}}),
       {{0, 14}, {0.5f, -14}, {1.2f, 14}, {1.7f, -14}, {2.4f, 14}});
  // The art ends at -14 degrees and the fins at -55, which is where "Recover" picks them up.
  // "Recover" in turn ends with the fins at 14, the start of "Hover".
  flap(anim.AddState("Hited", 0.4f)
           .Turn(art, {{0, 0}, {0.15f, 25}, {0.4f, -14}})
           .Stretch(eye, {{0, {1.2f, 1.2f}}, {0.4f, {1, 0.45f}}}),
       {{0, 25}, {0.4f, -55}});
  flap(anim.AddState("Recover", 0.8f)
           .Turn(art, {{0, -14}, {0.3f, 8}, {0.6f, 0}})
           .Scale(eye, {{0, 0.6f}, {0.3f, 1.2f}, {0.8f, 1}}),
       {{0, -55}, {0.35f, 32, Ease::OutBack}, {0.8f, 14}});
  anim.AddTransition(StateMachine::kAnyState, "Hited").OnTrigger(Const::Anim::BossHited);
  // "Hited" has no transition at its end, so the boss stays in its dazed pose until the recover
  // trigger comes.
  anim.AddTransition("Hited", "Recover").OnTrigger(Const::Anim::BossRecover);
  anim.AddTransition("Recover", "Hover").AtEnd();
  return eye;
}

}  // namespace

void BuildFlyBoss(Node& boss) {
  Node& art = AddBossFrame(boss, kRadius);
  boss.Add<Body>(BodyType::Kinematic);
  auto& ctrl = boss.Add<EnemyFlyBossCtrl>();
  boss.Add<ShootingBulletBehaviour>().BehaviourTime = 2;
  // The first two points share a height, so that rush is level. With a radius of 2 it covers
  // heights from -2.6 to 1.4.
  boss.Add<RushingBehaviour>().RushingPoints = {
      {{kRushX, kFirstRushY}, {-kRushX, kFirstRushY}, {-kRushX, 2}, {}, {kRushX, 2}, {}}};
  boss.Add<ShootingLaserBehaviour>().BehaviourTime = 2;
  boss.Add<FlySBBehaviour>();

  art.SetLocalScale(kArtScale);
  Node& eye = AddBody(boss, art);
  // "SprHolder" covers the whole of the art. The guns and the shield hang on the boss, so they are
  // added one by one.
  std::vector<Handle<Node>> fading{boss.Find("SprHolder")};
  for (float side : {1.f, -1.f}) {
    Node& gun = AddBossGun(boss, side, "bosses/flying_gun", kGunPlace, -160,
                           {{-kMuzzle.x, kMuzzle.y}, kMuzzle});
    AddLaser(gun, boss, side > 0);
    fading.emplace_back(gun);
  }
  AddBossShield(boss, kRadius);
  // The opening and closing clips drive the opacity of "ShieldRender" itself, so its children are
  // faded instead. The wave is skipped because its own clip sets its opacity.
  for (const auto& part : boss.Find("ShieldRender").Children()) {
    if (part->Name() != "ShieldWave") fading.emplace_back(*part);
  }
  Node& streak = boss.AddChild("Streak");
  AddShape<Trail>(streak, Order::kBoss - 3, 1.6f * kRadius, 0.25f,
                  Palette::kMagenta.WithAlpha(0.6f))
      .additive = true;
  boss.Add<FlyBossLook>(ctrl, eye, streak, fading);

  AddBossDeath(boss, art, Palette::kMagenta);
  // Distances count from the boss as it waits at 20 and faces across the arena, so the lane runs
  // exactly from the near wall to the far one.
  AddWarningLane(boss, {.from = kRushX - kWallX,
                        .to = kRushX + kWallX,
                        .width = 2 * kRadius,
                        .aimSeconds = 1,
                        .seconds = 1.5f});
}

}  // namespace ringfall
