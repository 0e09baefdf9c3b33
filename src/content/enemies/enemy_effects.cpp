/*
 * Makes the spark effects that enemies share, as child nodes that each hold one emitter. The
 * public functions differ in their numbers alone: they pass their settings to one helper, which
 * fills in the picture, the alignment with the flight and the additive blending, and they return
 * the emitter so that the caller can play it.
 */
#include "content/enemies/enemy_effects.h"

#include "content/look.h"

namespace ringfall {
namespace {

ParticleEmitter& AddSparks(Node& node, ParticleSettings settings, Color color) {
  settings.sprite = Sprite::Load("fx/spark");
  settings.alongFlight = true;
  auto& sparks = AddShape<ParticleEmitter>(node, Order::kEffect, settings, color);
  sparks.additive = true;
  return sparks;
}

}  // namespace

ParticleEmitter& AddHitSparks(Node& enemy, float radius) {
  return AddSparks(enemy.AddChild("Eff"),
                   {.burst = 7,
                    .life = {0.18f, 0.32f},
                    .speed = {5, 11},
                    .size = {0.35f, 0.6f},
                    .cone = 80,
                    .radius = radius,
                    .drag = 5},
                   Palette::kYellow);
}

ParticleEmitter& AddChargeSparks(Node& parent, std::string name, Vec2 position, Color color) {
  return AddSparks(parent.AddChild(std::move(name), Vec3(position)),
                   {.burst = 4,
                    .rate = 40,
                    .duration = 0.3f,
                    .life = {0.2f, 0.22f},
                    .speed = {-4, -3.6f},
                    .size = {0.35f, 0.5f},
                    .radius = 0.9f,
                    .endSize = 0.4f,
                    .attached = true},
                   color);
}

ParticleEmitter& AddMuzzleFlare(Node& parent, std::string name, Vec2 position, Color color) {
  return AddSparks(parent.AddChild(std::move(name), Vec3(position)),
                   {.burst = 6,
                    .life = {0.12f, 0.22f},
                    .speed = {3, 7},
                    .size = {0.3f, 0.5f},
                    .cone = 70,
                    .drag = 6},
                   color);
}

}  // namespace ringfall
