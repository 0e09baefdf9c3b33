/*
 * Registers the templates of both bosses and holds the builders they share: the frame, mirrored
 * parts, guns, the warning lane and a steady spin. A boss starts with AddBossFrame, whose returned
 * node takes the art, while guns and lanes hang on the boss directly. Motion is written into clips
 * at build time, except for the aim lines, which are measured again as the guns turn. Other
 * builders look up some nodes by name, such as "GunR" and "SprHolder", so those strings have to
 * stay in step.
 */
#include "content/bosses/boss_parts.h"

#include <fmt/core.h>

#include "battle/progression/const.h"
#include "content/content.h"
#include "content/enemies/enemy_effects.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"

namespace ringfall {
namespace {

constexpr float kAimLineLength = 20;
constexpr float kArrowSpacing = 2.5f;
constexpr float kArrowSpeed = 12;

// Ends an aim line where its shot will burst.
class AimLineCut : public Component {
 public:
  explicit AimLineCut(Line& line) : m_Line(line) {}

  void OnLateFrame() override {
    // Other layers are left out, so a character in the way does not shorten the line.
    static const LayerMask kSolid = Layers({Const::ColLayer::Floor, Const::ColLayer::Wall});
    const Vec2 from = GetNode().Position().XY();
    const auto hit = Physics::CastRay(from, GetNode().Up().XY(), kAimLineLength, kSolid);
    // The line is drawn in the node's own space, where the ray runs along up, so the distance is
    // enough: a wall 7.5 away gives an end of 7.5 up.
    m_Line->end = kUp * (hit ? (hit->point - from).Length() : kAimLineLength);
  }

 private:
  Handle<Line> m_Line;
};

void AddMuzzle(Node& gun, int index, Vec2 position) {
  Node& muzzle = gun.AddChild(fmt::format("GunPoint{}", index), Vec3(position));
  muzzle.AddChild("Point");
  AddChargeSparks(muzzle, "ChargeEff", {}, Palette::kRed);
  AddMuzzleFlare(muzzle, "ShootEff", {}, Palette::kOrange);
  Node& aim = muzzle.AddChild("AtkLine");
  auto& line = AddShape<Line>(aim, kBossWarningOrder, Vec3{}, kUp * kAimLineLength, 0.08f,
                              Palette::kRed.WithAlpha(0.8f));
  line.dashes = {.enabled = true, .size = 0.6f, .gap = 0.4f};
  aim.Add<AimLineCut>(line);
  AddGlow(aim, 1.3f, Palette::kRed, kBossGunOrder + 1);
}

}  // namespace

void RegisterBossTemplates() {
  Template::Register("Prefab/Enemys/EnemyFlyBoss", BuildFlyBoss);
  Template::Register("Prefab/Enemys/EnemyJumpBoss", BuildJumpBoss);
}

Node& AddBossFrame(Node& boss, float radius) {
  boss.SetLayer(Const::ColLayer::Enemy);
  boss.Add<CircleCollider>(ColliderKind::Trigger, radius);
  AddHitSparks(boss, radius / 2);
  // The holder rests a little behind the boss. The art comes forward again, or perspective would
  // slide it against the guns and the shield.
  Node& holder = boss.AddChild("SprHolder", EnemyBossObj::kRenderRest);
  // Three nested nodes keep the motions apart. The death clip turns and scales "Front", and the
  // bosses' own states move "Art" or its children, so neither overwrites the offset of
  // "SprHolder".
  return holder.AddChild("Front", -EnemyBossObj::kRenderRest).AddChild("Art");
}

Node& AddSidePart(Node& parent, float side, std::string_view picture, int order, Vec2 position) {
  // The name is what follows the slash, plus the side, which tells the two parts of a pair apart.
  // Without a slash, find returns npos, adding 1 wraps to 0 and the whole picture name is used.
  const std::string name = fmt::format("{}{}", picture.substr(picture.find('/') + 1), side);
  Node& part = AddSprite(parent, name, picture, order, {position.x * side, position.y});
  part.Get<SpriteView>().mirrored = side < 0;
  return part;
}

Node& AddBossGun(Node& boss, float side, std::string_view picture, Vec2 position, float angle,
                 std::initializer_list<Vec2> muzzles) {
  Node& gun = boss.AddChild(side > 0 ? "GunR" : "GunL", {position.x * side, position.y});
  gun.SetLocalRotation(Quat::AboutZ(angle * side));
  int count = 0;
  float sum = 0;
  for (Vec2 muzzle : muzzles) {
    AddMuzzle(gun, count++, {muzzle.x * side, muzzle.y});
    sum += muzzle.x * side;
  }
  // The mean of the muzzles' x places the barrel. Muzzles at -0.18 and 0.18 give 0, and a single
  // one at 0.2 gives 0.2 on the right gun and -0.2 on the left. At least one muzzle is needed, as
  // the sum is divided by their count.
  Node& mount = gun.AddChild("Mount", kRight * (sum / count));
  Node& barrel = AddSprite(mount, "Barrel", picture, kBossGunOrder);

  // It swells and whitens for as long as it charges, then kicks.
  gun.Add<ClipPlayer>()
      .AddClip("BossGunFire", 0.85f)
      .Scale(barrel, {{0, 1}, {0.5f, 1.2f}, {0.6f, 1}})
      .Flash(barrel, {{0, 0}, {0.5f, 0.6f, Ease::InQuad}, {0.6f, 0}})
      .Move(barrel, {{0.5f, {}}, {0.55f, {0, -0.28f}, Ease::OutQuad}, {0.85f, {}}});
  return gun;
}

Node& AddWarningLane(Node& boss, const WarningLane& lane) {
  Node& hint = boss.AddChild("RushHint");
  const float length = std::abs(lane.to - lane.from);
  Node& strip = hint.AddChild("Lane", kUp * lane.from);
  // What hangs on the strip can then assume that the danger runs along local up. A lane from 16 to
  // -0.7 is 16.7 long, starts at 16 and points down.
  if (lane.to < lane.from) strip.SetLocalRotation(Quat::AboutZ(180));

  Node& band = strip.AddChild("Band", kUp * (length / 2));
  AddShape<Rectangle>(band, kBossWarningOrder, Vec2{lane.width, length},
                      Palette::kRed.WithAlpha(0.2f));
  AddShape<Rectangle>(band, kBossWarningOrder, Vec2{lane.width, length}, Palette::kRed, 0.f, 0.1f);

  Node& arrows = strip.AddChild("Arrows");
  // The arrows stop a spacing short because the flow carries them one spacing further. In a lane
  // of 16.7 the last one starts at 12.5 and gets as far as 15.
  for (float y = 0; y + kArrowSpacing < length; y += kArrowSpacing) {
    AddSprite(arrows, "Arrow", "fx/chevron", kBossWarningOrder, {0, y},
              Palette::kRed.WithAlpha(0.7f))
        .SetLocalScale(2.6f);
  }
  // One loop moves the arrows by exactly one spacing, so the jump back lands each on its
  // neighbour's old place and the flow looks unbroken.
  const float period = kArrowSpacing / kArrowSpeed;
  auto& flow = arrows.Add<ClipPlayer>();
  flow.playOnEnable = true;
  flow.AddClip("Flow", period)
      .Looping()
      .Move(arrows, {{0, {}}, {period, {0, kArrowSpacing}, Ease::Linear}});

  // The fade below needs its keys in rising order, so a lane has to last longer than 0.22 seconds.
  const float lock = lane.aimSeconds, end = lane.seconds;
  hint.Add<ClipPlayer>()
      .AddClip("Warn", end)
      .Show(strip, {{0, true}, {end, false}})
      .Stretch(band, {{0, {0.1f, 1}}, {0.25f, {1, 1}, Ease::OutCubic}})
      .Fade(hint, {{0, 0}, {0.12f, 1}, {end - 0.1f, 1}, {end, 0}})
      .Flash(hint, {{0, 0}, {lock, 0.9f, Ease::Hold}, {end, 0.4f}});
  hint.SetActive(false);
  return hint;
}

void AddSpin(Node& node, float secondsPerTurn, float sense) {
  auto& player = node.Add<ClipPlayer>();
  player.playOnEnable = true;
  // A loop covers a whole turn, so the wrap back to 0 can't be seen. A `sense` of -1 turns the
  // other way.
  player.AddClip("Spin", secondsPerTurn)
      .Looping()
      .Turn(node, {{0, 0}, {secondsPerTurn, 360 * sense, Ease::Linear}});
}

}  // namespace ringfall
