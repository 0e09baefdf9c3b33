/*
 * Builds the short-lived effects of battle (blasts, hits, muzzle flashes, the gates that announce
 * enemies) and the marker over a carrier, and registers each builder under a template path. A
 * builder hangs glows, rings, sprites and particles on the node it is given, then animates them
 * with one opening clip. Blasts destroy their node after a fixed time, while the gates report to
 * EnemyShowHint at set moments of the clip. Times within an effect depend on each other, so a
 * change to one length has to be followed through its keys, particle lives and destruction.
 */
#include "battle/rounds/enemy_show_hint.h"
#include "content/content.h"
#include "content/world/parts.h"
#include "engine/animation/clip.h"
#include "engine/animation/particles.h"
#include "engine/scene/position_constraint.h"
#include "engine/scene/template.h"

namespace ringfall {
namespace {

// A flash, a widening ring and flying sparks.
struct Burst {
  Color color;
  float radius;
  // Also the longest life of a spark, and the time after which RegisterBurst destroys the node.
  float seconds;
  int sparks;
};

void BuildBurst(Node& node, const Burst& burst) {
  const float r = burst.radius, t = burst.seconds;
  Node& glow = AddGlow(node, 3 * r, burst.color, Order::kEffect);
  Node& ring = AddRing(node, r, 0, burst.color, Order::kEffect + 1);
  Node& flash = AddSprite(node, "Flash", "fx/star", Order::kEffect + 3);
  // Speed and drag are scaled by radius and time, so a burst keeps its shape at any size or
  // length. With radius 1.1 and 0.3 seconds, sparks start at 5.5 to 11 units a second and live for
  // 0.18 to 0.3 seconds.
  const ParticleSettings sparks{.sprite = Sprite::Load("fx/spark"),
                                .burst = burst.sparks,
                                .playOnEnable = true,
                                .life = {0.6f * t, t},
                                .speed = {1.5f * r / t, 3 * r / t},
                                .size = {0.4f * r, 0.7f * r},
                                .drag = 1.5f / t,
                                .alongFlight = true};
  AddShape<ParticleEmitter>(node, Order::kEffect + 2, sparks, Lerp(burst.color, kWhite, 0.4f));

  Disc& wave = ring.Get<Disc>();
  // The flash is gone at 0.4, the glow at 0.7 and the ring at 0.8 of the time, so only sparks are
  // left near the end. The ring thins as it widens, which is why it was made with no thickness of
  // its own.
  AddOpeningClip(node, t)
      .Fade(glow, {{0, 1}, {0.7f * t, 0}})
      .Scale(flash, {{0, 3 * r}, {0.4f * t, 0, Ease::InQuad}})
      .Scale(ring, {{0, 0.3f}, {0.8f * t, 1, Ease::OutCubic}})
      .Value(wave, wave.thickness, {{0, 0.5f * r}, {0.8f * t, 0.02f * r, Ease::OutQuad}})
      .Fade(ring, {{0.4f * t, 1}, {0.8f * t, 0}});
}

void RegisterBurst(std::string path, Burst burst) {
  Template::Register(std::move(path), [burst](Node& node) {
    BuildBurst(node, burst);
    node.DestroyAfter(burst.seconds);
  });
}

void BuildEnemyBlast(Node& node) {
  constexpr float kDebrisSeconds = 0.7f;
  BuildBurst(node, {Palette::kRed, 1, 0.4f, 9});
  const ParticleSettings debris{.sprite = Sprite::Load("fx/shard"),
                                .burst = 7,
                                .playOnEnable = true,
                                .life = {0.4f, kDebrisSeconds},
                                .speed = {3, 6},
                                .size = {0.3f, 0.5f},
                                .spin = {-600, 600},
                                .gravity = 12,
                                .drag = 1.5f,
                                .endSize = 0.2f};
  AddShape<ParticleEmitter>(node, Order::kEffect + 2, debris, Palette::kMagenta);
  // The debris outlasts the burst's 0.4 seconds, so the node has to wait for it. RegisterBurst
  // would cut it off, hence the separate builder.
  node.DestroyAfter(kDebrisSeconds);
}

// A gate that tightens until `show`, when it flashes and lets the enemy through. The returned clip
// may be added to.
Clip& BuildHint(Node& node, float radius, float show) {
  constexpr Color kColor = Palette::kMagenta;
  const float end = show + 0.3f;
  Node& gate = node.AddChild("Gate");
  AddGlow(gate, 2.6f * radius, kColor.WithAlpha(0.6f), Order::kWarning);
  Node& rim = AddRing(gate, radius, 0.1f * radius, kColor, Order::kWarning + 1);
  rim.Get<Disc>().dashes = CountedDashes(6, 0.35f);
  Node& closing = AddRing(gate, radius, 0.04f * radius, kColor, Order::kWarning + 1);
  Node& flash = AddSprite(node, "Flash", "fx/star", Order::kEffect);

  auto& hint = node.Add<EnemyShowHint>();
  // Everything meets at `show`: the inner ring has closed, the flash peaks and SHOW is sent. DIE
  // follows 0.3 seconds later, once the gate has faded. The turn grows with `end`, so short and
  // long hints spin at the same average speed.
  return AddOpeningClip(node, end)
      .Scale(gate, {{0, 0}, {0.25f, 1, Ease::OutBack}, {show, 1}, {end, 1.6f, Ease::OutQuad}})
      .Fade(gate, {{show, 1}, {end, 0, Ease::OutQuad}})
      .Turn(rim, {{0, 0}, {end, -300 * end, Ease::InQuad}})
      .Scale(closing, {{0, 1.8f}, {show, 0.2f, Ease::InQuad}})
      .Scale(flash, {{show - 0.1f, 0}, {show, 4 * radius}, {end, 0, Ease::OutQuad}})
      .Call(show, [&hint] { hint.OnAnimEvent("SHOW"); })
      .Call(end, [&hint] { hint.OnAnimEvent("DIE"); });
}

// From the floor the gate is above the view, so a shaft of light and an arrow reach down into it.
// They are thin and magenta, not to be taken for the hazard laser's red strip.
void BuildEnemyHint(Node& node) {
  constexpr float kShow = 1;
  Node& shaft = node.AddChild("Shaft");
  // Starts at the gate's lower edge, as the gate's radius is 0.6.
  AddFade(shaft, {0, -0.6f}, 0.12f, -4.2f, Palette::kMagenta, Order::kHazard);
  Node& arrow = AddSprite(shaft, "Arrow", "fx/chevron", Order::kHazard + 1, {}, Palette::kMagenta);
  // The negative height flips the chevron to point down.
  arrow.SetLocalScale({0.8f, -0.8f, 1});
  BuildHint(node, 0.6f, kShow)
      .Fade(shaft, {{0, 0}, {0.2f, 1}, {kShow - 0.1f, 1}, {kShow + 0.2f, 0}})
      .Move(arrow, {{0, {0, -1}}, {0.6f * kShow, {0, -3.7f}, Ease::OutCubic}});
}

void BuildBossHint(Node& node) {
  constexpr float kShow = 2;
  constexpr float kRadius = 2;
  Node& sign =
      AddSprite(node, "Sign", "fx/warning", Order::kWarning + 2, {0, 0.15f}, Palette::kRed);
  // Negative speeds send the sparks inwards. They are emitted for 1.6 seconds and live for 0.4 at
  // most, so the last is gone by the time the gate opens at 2.
  const ParticleSettings drawnIn{.sprite = Sprite::Load("fx/spark"),
                                 .burst = 0,
                                 .rate = 40,
                                 .duration = kShow - 0.4f,
                                 .playOnEnable = true,
                                 .life = {0.35f, 0.4f},
                                 .speed = {-8, -6},
                                 .size = {0.6f, 1},
                                 .radius = 2.3f * kRadius,
                                 .endSize = 0.3f,
                                 .alongFlight = true};
  AddShape<ParticleEmitter>(node, Order::kWarning + 1, drawnIn, Palette::kMagenta);
  BuildHint(node, kRadius, kShow)
      .Scale(sign, {{0, 0}, {0.3f, 1.8f, Ease::OutBack}, {kShow - 0.15f, 1.8f}, {kShow, 0}})
      .Flash(sign, {{0.3f, 0}, {0.6f, 1}, {0.9f, 0}, {1.2f, 1}, {1.5f, 0}, {1.8f, 1}});
}

// Floats above an enemy that carries something.
void BuildCarrierMarker(Node& node) {
  node.Add<PositionConstraint>().offset = {0, 1.3f};
  AddShape<SpriteView>(node, Order::kEffect, Sprite::Load("items/carrier"), Palette::kGreen);
  // The first and last keys are equal, so the loop repeats without a jump.
  AddOpeningClip(node, 0.8f).Looping().Scale(node, {{0, 1}, {0.4f, 1.25f}, {0.8f, 1}});
}

}  // namespace

void RegisterEffectTemplates() {
  Template::Register("Prefab/Eff/EnBlastEff", BuildEnemyBlast);
  RegisterBurst("Prefab/Eff/EnBltBlastEff", {Palette::kMagenta, 0.5f, 0.28f, 5});
  RegisterBurst("Prefab/Eff/BallHitEff", {Palette::kYellow, 1.1f, 0.3f, 8});
  RegisterBurst("Prefab/Eff/ShootEff", {Palette::kYellow, 0.45f, 0.18f, 4});
  RegisterBurst("Prefab/Eff/EnemyShootEff", {Palette::kRed, 0.45f, 0.18f, 4});
  Template::Register("Prefab/Eff/EnShowEff", BuildEnemyHint);
  Template::Register("Prefab/Eff/EnBossShowEff", BuildBossHint);
  Template::Register("Prefab/UI/HealitemUI", BuildCarrierMarker);
}

}  // namespace ringfall
