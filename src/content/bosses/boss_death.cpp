/*
 * Plays a boss's death as one clip of 1.8 seconds on a "DeadAnim" child. Rays grow out of the
 * hull, small blasts jolt the "Front" node that carries the art, and near the end that node
 * shrinks. The last call of the clip builds the final burst next to the boss, under the boss's
 * parent, and then reports "DIE" through the AnimEventHelper. The steps share the clip's time
 * axis, so a change to one constant must still fit the others.
 */
#include "battle/rounds/game_mgr.h"
#include "content/bosses/boss_parts.h"
#include "content/enemies/hit_flash.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "foundation/anim_event_helper.h"
#include "foundation/audio/sound_mgr.h"

namespace ringfall {
namespace {

constexpr float kDeathSeconds = 1.8f;
// The gaps shrink from 0.3 to 0.12 seconds, so the blasts speed up toward the collapse.
constexpr float kBlastTimes[] = {0, 0.3f, 0.55f, 0.78f, 0.98f, 1.15f, 1.3f, 1.42f};
constexpr float kBlastScatter = 1.6f;
constexpr float kCollapseTime = 1.5f;
constexpr int kRays = 9;
// Longer than the 1.8 seconds that a piece of wreckage can live, so the node is not destroyed
// while particles are still flying.
constexpr float kBurstSeconds = 2;

void SmallBlast(Vec3 center) {
  const Vec2 offset = CosmeticRandom().InUnitDisc() * kBlastScatter;
  GameMgr::Instance()->ShowEnBlastEff(center + Vec3(offset));
  GameMgr::Instance()->CamShake();
  SoundMgr::Instance()->PlaySound("ENDIE");
}

// The last explosion. It outlives the boss, so it is a node of its own.
void BuildBurst(Node& burst, Color color) {
  const ParticleSettings sparks{.sprite = Sprite::Load("fx/spark"),
                                .burst = 70,
                                .playOnEnable = true,
                                .life = {0.5f, 1.1f},
                                .speed = {10, 32},
                                .size = {0.9f, 1.9f},
                                .drag = 2.5f,
                                .alongFlight = true};
  AddShape<ParticleEmitter>(burst, Order::kEffect, sparks, Palette::kOrange).additive = true;
  const ParticleSettings wreckage{.sprite = Sprite::Load("fx/shard"),
                                  .burst = 40,
                                  .playOnEnable = true,
                                  .life = {1, 1.8f},
                                  .speed = {6, 20},
                                  .size = {0.5f, 1.2f},
                                  .spin = {-600, 600},
                                  .gravity = 14,
                                  .drag = 1.2f};
  AddShape<ParticleEmitter>(burst, Order::kEffect, wreckage, color);

  auto& player = burst.Add<ClipPlayer>();
  player.playOnEnable = true;
  Clip& clip = player.AddClip("Burst", kBurstSeconds);
  clip.Fade(AddGlow(burst, 18, kWhite, Order::kEffect), {{0, 1}, {0.5f, 0, Ease::OutQuad}});
  // Two rings start at radius 1 and spread for 0.9 seconds, the white one to 16 and the coloured
  // one to 10, growing thinner on the way.
  for (const auto& [reach, tint] : {std::pair{16.f, kWhite}, {10.f, color}}) {
    Node& wave = burst.AddChild("Wave");
    auto& ring = AddShape<Disc>(wave, Order::kEffect, 1.f, tint, 0.8f);
    clip.Value(ring, ring.radius, {{0, 1}, {0.9f, reach, Ease::OutCubic}})
        .Value(ring, ring.thickness, {{0, 0.8f}, {0.9f, 0.05f, Ease::OutQuad}})
        .Fade(wave, {{0.3f, 1}, {0.9f, 0}});
  }
  burst.Add<ImpulseSource>().strength = 0.9f;
  burst.DestroyAfter(kBurstSeconds);
}

void FinalBlast(const Node& boss, Color color) {
  Node& burst = boss.Parent()->Build("BossBurst", [&](Node& node) {
    node.SetPosition(boss.Position());
    BuildBurst(node, color);
  });
  // The impulse source does not exist until BuildBurst has run inside the callback above, so it
  // can't be fired earlier.
  burst.Get<ImpulseSource>().Fire();
  SoundMgr::Instance()->PlaySound("SHILDEBREAK");
}

// Light breaks out of the hull, one ray after another.
void AddRays(Node& death, Clip& clip, Color color) {
  Node& rays = death.AddChild("Rays");
  clip.Turn(rays, {{0, 0}, {kDeathSeconds, 50, Ease::InQuad}})
      .Scale(rays, {{kCollapseTime, 1}, {kDeathSeconds, 0.1f, Ease::InCubic}});
  for (int i = 0; i < kRays; ++i) {
    Node& ray = rays.AddChild("Ray");
    // Steps of 137.5 degrees put successive rays far apart without repeating a direction: 0,
    // 137.5, 275, then 412.5, which is 52.5 again past the full turn.
    ray.SetLocalRotation(Quat::AboutZ(137.5f * i));
    const float length = 6.f + i % 3 * 1.5f;
    for (const auto& [width, tint] : {std::pair{0.5f, color.WithAlpha(0.5f)}, {0.16f, kWhite}}) {
      const std::vector<Vec2> spike{{-width, 0}, {width, 0}, {0, length}};
      AddShape<Polygon>(ray, Order::kBoss - 2, spike, tint).additive = true;
    }
    // The last ray starts at 1.12 and is fully out at 1.27, before the rays begin to shrink at
    // kCollapseTime.
    const float start = 0.14f * i;
    clip.Scale(ray, {{start, 0}, {start + 0.15f, 1, Ease::OutCubic}});
  }
}

}  // namespace

void AddBossDeath(Node& boss, Node& art, Color color) {
  Node& front = *art.Parent();
  // The hit flash sits on "SprHolder", two levels above the art, while the death clip flashes
  // "Front". The two therefore never drive the same node.
  boss.Add<HitFlash>(std::vector<Handle<Node>>{*front.Parent()});

  Node& death = boss.AddChild("DeadAnim");
  auto& helper = death.Add<AnimEventHelper>();
  Clip& clip = death.Add<ClipPlayer>().AddClip("BossDead", kDeathSeconds);
  AddRays(death, clip, color);

  // The guns hang on the boss itself, so the shrinking of "Front" does not reach them and they
  // have to fade separately.
  for (const char* name : {"GunR", "GunL"}) {
    clip.Fade(boss.Find(name), {{0.6f, 1}, {1, 0}});
  }

  Keys<float> throes{{0, 0}};
  float sense = 1;
  for (float time : kBlastTimes) {
    clip.Call(time, [&boss] { SmallBlast(boss.Position()); });
    // The sign flips before it is used, so the front leans to -12 degrees at 0.08, to 12 at 0.38
    // and so on. The last lean ends at 1.5, just as the collapse begins.
    throes.push_back({time + 0.08f, (sense = -sense) * 12, Ease::OutQuad});
  }
  clip.Turn(front, throes)
      .Flash(front, {{0, 0}, {kCollapseTime, 1, Ease::InQuad}})
      .Scale(front, {{0, 1}, {kCollapseTime, 1.15f}, {kDeathSeconds, 0.3f, Ease::InCubic}})
      .Call(kDeathSeconds, [&boss, &helper, color] {
        // The burst reads the boss's parent and position, so it is built before "DIE" is reported.
        FinalBlast(boss, color);
        helper.OnAnimEventCall("DIE");
      });
}

}  // namespace ringfall
