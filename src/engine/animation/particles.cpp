/*
 * Simulates and draws short-lived particles. Each animation step first moves and ages the old
 * ones, then works out how many new ones are due and adds them with randomly picked values.
 * Positions are kept in world space, or in the node's space when attached, and Draw must choose
 * its transform by the same setting. Play only notes the burst as due, so nothing appears before
 * the next step with time in it.
 */
#include "engine/animation/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr int kMostParticles = 512;
// Draw divides age by life, so a life must never be 0.
constexpr float kShortestLife = 0.001f;
// The last share of its life, over which a particle fades out.
constexpr float kFadeShare = 0.35f;
constexpr float kFullTurn = 360;

float Pick(Spread spread) { return CosmeticRandom().Range(spread.low, spread.high); }

// Turns counterclockwise: 0 gives (0, 1) and 90 gives (-1, 0).
Vec2 UpTurnedBy(float degrees) {
  return {-std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
}

// Centred, in the picture's proportions, and 1 along its longer side.
Bounds UnitBox(Sprite sprite) {
  const Vec2 size = sprite ? sprite.Size() : Vec2{1, 1};
  // A picture of 200 by 100 gives (200, 100) / 400, so half is (0.5, 0.25).
  const Vec2 half = size / (2 * std::max(size.x, size.y));
  return {-half, half};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings, Color color)
    : Drawable(color), settings(settings) {}

void ParticleEmitter::Play() {
  m_Emitting = true;
  m_EmittedFor = 0;
  m_Due = static_cast<float>(settings.burst);
}

void ParticleEmitter::Clear() {
  m_Emitting = false;
  m_Particles.clear();
}

void ParticleEmitter::OnEnable() {
  if (settings.playOnEnable) Play();
}

void ParticleEmitter::OnAnimate() {
  const float seconds = Clock::Delta();
  if (!IsPlaying() || seconds <= 0) return;
  // New particles come after this, so they keep age 0 and their starting place through this step.
  MoveParticles(seconds);
  if (m_Emitting) Emit(TakeDueCount(seconds));
}

void ParticleEmitter::MoveParticles(float seconds) {
  // An exponential makes drag independent of the frame rate: two half steps keep the same share of
  // speed as one whole step.
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : m_Particles) {
    particle.age += seconds;
    particle.velocity.y -= particle.gravity * seconds;
    particle.velocity = particle.velocity * keptSpeed;
    particle.position += Vec3(particle.velocity * seconds);
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(m_Particles,
                [](const Particle& particle) { return particle.age >= particle.life; });
}

int ParticleEmitter::TakeDueCount(float seconds) {
  if (!settings.looping) {
    const float left = std::max(settings.duration - m_EmittedFor, 0.f);
    // With a duration of 0 this ends emission at once, yet the burst still leaves, because the
    // caller tested m_Emitting before this call.
    m_Emitting = seconds < left;
    seconds = std::min(seconds, left);
    m_EmittedFor += seconds;
  }
  m_Due += settings.rate * seconds;
  // At a rate of 10 and a step of 0.25, 2.5 are due: 2 leave now and 0.5 waits for the next step.
  const int count = static_cast<int>(m_Due);
  m_Due -= static_cast<float>(count);
  return count;
}

void ParticleEmitter::Emit(int count) {
  // Particles over the limit are dropped, not postponed, since m_Due has already been reduced by
  // them.
  count = std::min(count, kMostParticles - static_cast<int>(m_Particles.size()));
  if (count <= 0) return;
  m_Particles.reserve(count);

  // Stays the identity when attached, which also makes the scale 1, because Draw applies the
  // node's transform then.
  Affine space;
  if (!settings.attached) {
    space = GetNode().WorldTransform();
    space.origin = GetNode().DrawnPosition();
  }
  const float scale = std::max(space.x.Length(), space.y.Length());
  const bool spins = settings.spin.low != 0 || settings.spin.high != 0;
  for (int i = 0; i < count; ++i) {
    const Vec3 heading(UpTurnedBy(Pick({-settings.cone / 2, settings.cone / 2})));
    m_Particles.push_back({.position = space.Point(heading * settings.radius),
                           .velocity = space.Direction(heading).XY() * Pick(settings.speed),
                           .gravity = settings.gravity * scale,
                           .size = Pick(settings.size) * scale,
                           .angle = spins ? Pick({0, kFullTurn}) : 0,
                           .spin = Pick(settings.spin),
                           .life = std::max(Pick(settings.life), kShortestLife)});
  }
}

void ParticleEmitter::Draw(Painter& painter) {
  if (m_Particles.empty()) return;
  const Affine space = settings.attached ? painter.Transform() : Affine{};
  const Bounds box = UnitBox(settings.sprite);
  for (const Particle& particle : m_Particles) {
    const float progress = particle.age / particle.life;
    const float size = particle.size * Lerp(1.f, settings.endSize, progress);
    Color tint = color * Lerp(kWhite, settings.endTint, progress);
    // Full until progress 0.65, then falling: at 0.825 it is 0.175 / 0.35, or half.
    tint.a *= Clamp01((1 - progress) / kFadeShare);

    Vec2 up = settings.alongFlight ? particle.velocity.Normalized() : Vec2{};
    // Without a flight direction to follow, the particle's own angle decides.
    if (up == Vec2{}) up = UpTurnedBy(particle.angle);
    painter.SetTransform(space * Affine{{up.y, -up.x}, Vec3(up), kForward, particle.position});
    if (settings.sprite) {
      painter.DrawSprite(settings.sprite, {box.min * size, box.max * size}, tint);
    } else {
      painter.DrawArc({}, size / 2, 0, 0, 2 * kPi, tint);
    }
  }
}

}  // namespace engine
