/*
 * Builds the nodes of five flying enemies: two that flap, one that shoots and two that rush. Each
 * builder adds a controller, loads its record and then makes an EnemyRig without gravity, which
 * brings the body, the collider and the states for popping in and dying. The helpers hang pictures
 * on the rig and write keys into its clips. For the rushers control also flows back, since the
 * rush clip calls Rush() on the controller once the wind-up is over.
 */
#include "content/enemies/enemy_effects.h"
#include "content/enemies/enemy_rig.h"
#include "content/enemies/enemy_templates.h"
#include "content/look.h"
#include "content/swing.h"
#include "enemies/air/enemy_fly_ctrl.h"
#include "enemies/air/enemy_fly_shoot_ctrl.h"
#include "enemies/air/enemy_rush_ctrl.h"
#include "enemies/enemy_anim.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/trail.h"

namespace ringfall {
namespace {

constexpr float kSmallRadius = 0.38f;
// Above the rig's limit of 0.6 for a small enemy, so the big ones are drawn behind those of 0.38.
constexpr float kBigRadius = 0.75f;

// Behind the floor and the walls, since no attack goes through them.
constexpr int kHintOrder = Order::kHazard;
constexpr Vec2 kShooterMuzzle{0, 0.65f};
constexpr float kAimLineLength = 16;
// From the end of a rusher's hint to its dash.
constexpr float kWindUpSeconds = 0.22f;

void AddFlapping(EnemyRig& rig, const std::string& art, Vec2 shoulder, float beat) {
  Node& torso = rig.AddTorso(art + "_body");
  Clip& flap = rig.AddIdle(beat);
  flap.Move(torso, Swing<Vec2>({0, -0.04f}, {0, 0.05f}, beat));
  for (const float side : {-1.f, 1.f}) {
    // The wings hang from the torso, so they bob with it. With a shoulder x of 0.14, side -1 puts
    // a mirrored wing at -0.14 that swings between -25 and 28 degrees while the other swings
    // between 25 and -28.
    Node& wing = rig.AddPart(torso, "Wing", art + "_wing", -1, {shoulder.x * side, shoulder.y});
    wing.Get<SpriteView>().mirrored = side < 0;
    flap.Turn(wing, Swing(25 * side, -28 * side, beat));
  }
}

// Dashes that crawl toward the target and grow bolder as the shot nears.
Node& AddAimLine(Node& gun) {
  Node& node = gun.AddChild("AimLine", Vec3(kShooterMuzzle));
  auto& line = AddShape<Line>(node, kHintOrder, Vec3{}, kUp * kAimLineLength, 0.f, Palette::kRed);
  line.dashes = {.enabled = true, .size = 0.55f, .gap = 0.35f};
  Node& light = EnemyRig::AddWarningLight(node, 1.3f, Palette::kRed);

  // The line has a player of its own, apart from the rig's state machine, and starts over when its
  // node is enabled. InQuad holds the growth back: half a second in, the width is 0.04 + 0.06 *
  // 0.25 = 0.055.
  auto& player = node.Add<ClipPlayer>();
  player.playOnEnable = true;
  player.AddClip("Aim", 1)
      .Value(line, line.width, {{0, 0.04f}, {1, 0.1f, Ease::InQuad}})
      .Value(line, line.dashes.offset, {{0, 0}, {1, 6, Ease::InQuad}})
      .Fade(node, {{0, 0.45f}, {0.7f, 1}})
      .Fade(light, {{0, 0}, {1, 1}});
  return node;
}

// A lane as wide as the rusher's reach, and a ring where the rush will end.
void AddRushHint(Node& root, float length, float radius) {
  Node& hint = root.AddChild("AtkUIHint");
  Node& line = hint.AddChild("AtkLine");
  AddShape<Line>(line, kHintOrder, Vec3{}, kUp * length, 0.07f, Palette::kRed);
  // Round caps would carry the lane past both ends by half its width, which is one radius.
  AddShape<Line>(line, kHintOrder, Vec3{}, kUp * length, radius * 2, Palette::kRed.WithAlpha(0.16f))
      .roundCaps = false;
  AddShape<Disc>(hint.AddChild("Disc", kUp * length), kHintOrder, radius, Palette::kRed, 0.07f)
      .dashes = {.enabled = true, .size = 8, .counted = true, .gap = 0.35f};
}

// It hovers on flickering flames, draws back, and dashes stretched out ahead of a streak.
void AddRushing(EnemyRushCtrl& enemy, float radius, std::string_view picture,
                const std::vector<Vec2>& nozzles) {
  constexpr float kFlickerSeconds = 0.16f;
  EnemyRig rig(enemy, radius, 0);
  // MoveSpeed serves as the length of the lane, and RushTime below sets the length of the clip.
  // Both are read once, here, so the record must be loaded before this function runs.
  AddRushHint(rig.root, enemy.Data.MoveSpeed, radius);
  AddShape<Trail>(rig.figure, Order::kEnemy - 2, radius * 1.2f, 0.2f,
                  Palette::kRed.WithAlpha(0.4f));
  Node& torso = rig.AddTorso(picture);

  // With a RushTime of 0.4 the clip lasts 0.62 seconds. RushTime has to exceed 0.06, or the key at
  // `dashing` would no longer come before the one at `end`.
  const float end = kWindUpSeconds + enemy.Data.RushTime;
  const float dashing = kWindUpSeconds + 0.06f;
  Clip& hover = rig.AddIdle(kFlickerSeconds);
  Clip& rush = rig.AddAttack(EnemyAnim::Rush, end);
  // AddAttack already returns to idle at the clip's end; this lets a Stop cut the rush short.
  rig.anim.AddTransition(EnemyAnim::Rush, rig.kIdle).OnTrigger(EnemyAnim::Stop);
  hover.Stretch(torso, Swing<Vec2>({1, 1}, {1.03f, 0.98f}, kFlickerSeconds));
  // The torso moves and not the figure, whose position belongs to the hits. The callback holds the
  // controller rather than the rig, which is gone once the builder returns.
  rush.Move(torso, {{0, {}}, {kWindUpSeconds, {0, -0.3f}, Ease::OutQuad}, {dashing, {}}})
      .Stretch(
          torso,
          {{0, {1, 1}}, {kWindUpSeconds, {1.25f, 0.75f}}, {dashing, {0.8f, 1.3f}}, {end, {1, 1}}})
      .Flash(rig.figure, {{0, 0}, {kWindUpSeconds, 0.7f}, {dashing, 0}})
      .Call(kWindUpSeconds, [&enemy] { enemy.Rush(); });
  for (const Vec2 nozzle : nozzles) {
    Node& flame = rig.AddPart(torso, "Flame", "rusher_flame", -1, nozzle);
    hover.Stretch(flame, Swing<Vec2>({1, 0.7f}, {0.85f, 1.15f}, kFlickerSeconds));
    rush.Stretch(flame, {{kWindUpSeconds, {1, 0.4f}}, {dashing, {1.6f, 2.6f}}, {end, {1, 1}}});
  }
}

}  // namespace

void BuildFlyer(Node& node) {
  auto& enemy = node.Add<EnemyFlyCtrl>();
  enemy.Data = EnemyFlyingData::Load(EnemyRecord("EnemyFly"));
  EnemyRig rig(enemy, kSmallRadius, 0);
  AddFlapping(rig, "flyer", {0.14f, 0.04f}, 0.3f);
}

void BuildBigFlyer(Node& node) {
  auto& enemy = node.Add<EnemyFlyBigCtrl>();
  enemy.Data = EnemyFlyingData::Load(EnemyRecord("EnemyFlyBig"));
  EnemyRig rig(enemy, kBigRadius, 0);
  AddFlapping(rig, "big_flyer", {0.38f, 0.12f}, 0.6f);
}

void BuildFlyingShooter(Node& node) {
  constexpr float kRotorSeconds = 0.2f;
  auto& enemy = node.Add<EnemyFlyShootCtrl>();
  enemy.Data = EnemyFlyingShootData::Load(EnemyRecord("EnemyFlyShoot"));
  EnemyRig rig(enemy, kSmallRadius, 0);

  Node& gun = rig.AddMount("Gun");
  rig.AddPart(gun, "Barrel", "shooter_gun", -1);
  gun.AddChild("GunPoint", Vec3(kShooterMuzzle));
  AddChargeSparks(gun, "ChargeEff", kShooterMuzzle, Palette::kOrange);
  AddMuzzleFlare(gun, "ShootEff", kShooterMuzzle, Palette::kOrange);
  enemy.m_AimLine = AddAimLine(gun);

  Node& torso = rig.AddTorso("shooter_body");
  Node& rotor = rig.AddPart(torso, "Rotor", "shooter_rotor", 1, {0, 0.4f});
  // Squeezing the flat rotor's width between 1.15 and 0.2 makes it look as if it spun, seen from
  // the side.
  rig.AddIdle(kRotorSeconds)
      .Stretch(rotor, Swing<Vec2>({1.15f, 1}, {0.2f, 1}, kRotorSeconds))
      .Move(torso, Swing<Vec2>({}, {0, 0.015f}, kRotorSeconds));
}

void BuildRusher(Node& node) {
  auto& enemy = node.Add<EnemyRushCtrl>();
  enemy.Data = EnemyRushData::Load(EnemyRecord("EnemyRush"));
  AddRushing(enemy, kSmallRadius, "rusher_body", {{0, -0.26f}});
}

void BuildBigRusher(Node& node) {
  auto& enemy = node.Add<EnemyRushBigCtrl>();
  enemy.Data = EnemyRushData::Load(EnemyRecord("EnemyRushBig"));
  AddRushing(enemy, kBigRadius, "big_rusher_body", {{-0.3f, -0.62f}, {0.3f, -0.62f}});
}

}  // namespace ringfall
