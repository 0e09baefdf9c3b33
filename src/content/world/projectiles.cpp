/*
 * Builds the shots: the bullet, the short laser, the impact wave and the skill laser. Each builder
 * puts its node in the shot layer, gives it trigger colliders and a controller, adds the shapes to
 * draw, and hands the controller the parts that it works with. Except for the bullet, the looks
 * are animated by clips, and the skill laser's closing clip ends by calling back into its
 * controller.
 */
#include "battle/projectiles/player_bullet_ctrl.h"
#include "battle/projectiles/sht_spd_laser.h"
#include "content/content.h"
#include "content/world/parts.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/trail.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace ringfall {
namespace {

constexpr float kBeamWidth = 0.36f;

// A white-hot line in a sheath of light, which is returned.
Line& AddBeam(Node& node, Vec3 start, Vec3 end, Color color) {
  // Three lines of falling width share the same ends: the sheath at 0.36, this one at 0.18 and the
  // core at 0.072.
  AddShape<Line>(node, Order::kShot, start, end, kBeamWidth / 2, color);
  AddShape<Line>(node, Order::kShot + 1, start, end, kBeamWidth / 5);
  auto& sheath = AddShape<Line>(node, Order::kShot - 1, start, end, kBeamWidth, color);
  sheath.color.a = 0.3f;
  return sheath;
}

void BuildBullet(Node& node) {
  node.SetLayer(kShotLayer);
  // Longer than the way that the fastest bullet goes in one physics step.
  node.Add<BoxCollider>(ColliderKind::Trigger, Vec2{0.22f, 0.64f});
  auto& bullet = node.Add<PlayerBulletCtrl>();
  bullet.m_TRender = AddShape<Trail>(node, Order::kShot, 0.16f, 0.08f, kWhite.WithAlpha(0.7f));
  bullet.m_Render = AddShape<SpriteView>(node, Order::kShot + 1, Sprite::Load("shots/bullet"));
}

// A level beam to both sides of the player.
void BuildShortLaser(Node& node) {
  constexpr float kReach = 6;
  node.SetLayer(kShotLayer);
  // The box is 12 by 0.36 and sits on the node itself. The clip stretches only the child, so the
  // box keeps its size while the beam grows and thins.
  node.Add<BoxCollider>(ColliderKind::Trigger, Vec2{2 * kReach, kBeamWidth});
  Node& beam = node.AddChild("Beam");
  auto& laser = node.Add<LaserCtrl>();
  laser.m_TRender = AddBeam(beam, {-kReach, 0}, {kReach, 0}, kWhite);
  laser.m_Render = beam.Get<Line>();
  // The beam reaches its full length in 0.1 s at one and a half times its thickness, settles by
  // 0.8 s and thins to nothing at 1 s.
  node.Add<ClipPlayer>().AddClip("Fire", 1).Stretch(
      beam, {{0, {0, 1}}, {0.1f, {1, 1.5f}, Ease::OutQuad}, {0.8f, {1, 1}}, {1, {1, 0}}});
}

void BuildImpactWave(Node& node) {
  constexpr float kRadius = 4, kSeconds = 3.2f;
  node.SetLayer(kShotLayer);
  node.Add<CircleCollider>(ColliderKind::Trigger, kRadius);
  auto& wave = node.Add<ImpactWaveCtrl>();
  wave.m_Render = AddShape<Disc>(node, Order::kShot, kRadius, kWhite, 0.1f);
  Node& ripple = AddRing(node, kRadius - 0.25f, 0.16f, kWhite.WithAlpha(0.4f), Order::kShot);
  ripple.Get<Disc>().dashes = CountedDashes(18, 0.4f);
  wave.m_TRender = ripple.Get<Disc>();
  // Scaling the node takes ring and ripple along, from a radius of 0.4 up to 4 for the ring in
  // half a second. The fade fills the last 0.5 s, from 2.7 to 3.2.
  node.Add<ClipPlayer>()
      .AddClip("Spread", kSeconds)
      .Scale(node, {{0, 0.1f}, {0.5f, 1, Ease::OutCubic}})
      .Turn(ripple, {{0, 0}, {kSeconds, 180, Ease::Linear}})
      .Fade(node, {{kSeconds - 0.5f, 1}, {kSeconds, 0}});
}

void BuildSkillLaser(Node& node) {
  constexpr float kNear = 0.6f, kFar = 4.6f, kSwitchSeconds = 0.2f;
  node.SetLayer(kShotLayer);
  auto& laser = node.Add<ShtSpdLaser>();
  Node& beams = node.AddChild("Beams");
  AddRing(beams, kNear, 0.05f, Palette::kYellow, Order::kShot);
  for (const Vec3 way : {kUp, kDown, kRight, -kRight}) {
    Node& look = beams.AddChild("Beam");
    AddBeam(look, way * kNear, way * kFar, Palette::kYellow);
    AddGlow(look, 1.1f, Palette::kYellow, Order::kShot, way.XY() * kFar);
    // The boxes lie on the unturned node, so the size has to follow the beam's direction: 0.36 by
    // 4 for up and down, 4 by 0.36 for the sides. Each is centred 2.6 out, midway between 0.6 and
    // 4.6.
    const Vec2 size = way.x == 0 ? Vec2{kBeamWidth, kFar - kNear} : Vec2{kFar - kNear, kBeamWidth};
    auto& box = node.Add<BoxCollider>(ColliderKind::Trigger, size, way.XY() * ((kNear + kFar) / 2));
    laser.m_LaserObjs.push_back({look, box});
  }

  laser.m_Anim = node.Add<ClipPlayer>();
  laser.m_Anim->AddClip("LaserOut", kSwitchSeconds)
      .Scale(beams, {{0, 0}, {kSwitchSeconds, 1, Ease::OutCubic}});
  // The call comes at the clip's last moment, when the beams have shrunk to nothing, so they are
  // not cut off in view.
  laser.m_Anim->AddClip("LaserClose", kSwitchSeconds)
      .Scale(beams, {{0, 1}, {kSwitchSeconds, 0, Ease::InQuad}})
      .Call(kSwitchSeconds, [&laser] { laser.SelfDes(); });
}

}  // namespace

void RegisterProjectileTemplates() {
  Template::Register("Prefab/Bullets/Bullet", BuildBullet);
  Template::Register("Prefab/Laser", BuildShortLaser);
  Template::Register("Prefab/ImpactWave", BuildImpactWave);
  Template::Register("Prefab/Bullets/ShtSpdLaser", BuildSkillLaser);
}

}  // namespace ringfall
