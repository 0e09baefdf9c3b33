#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

// A number drawn anew for each particle.
struct Spread {
  float low = 0, high = 0;
};

struct ParticleSettings {
  // Without a sprite, particles are discs.
  Sprite sprite;
  int burst = 8;
  // Particles a second for `duration` seconds after the burst, or without end when looping.
  float rate = 0;
  float duration = 0;
  bool looping = false;
  bool playOnEnable = false;

  Spread life{0.3f, 0.5f};
  // A negative speed draws particles in toward the node.
  Spread speed{2, 5};
  Spread size{0.1f, 0.2f};
  Spread spin;
  // Particles leave within this angle about the node's up axis, `radius` away from it.
  float cone = 360;
  float radius = 0;
  float gravity = 0;
  float drag = 0;

  // At the end of a particle's life, as a factor of its starting size and of the emitter's colour.
  float endSize = 0;
  Color endTint = kWhite;
  // Points the sprite's up axis along the particle's flight.
  bool alongFlight = false;
  // Particles move with the node instead of staying behind in the world. Use it on the canvas.
  bool attached = false;
};

// Short-lived sprites thrown from the node, in game time. They are only for looks. Their
// sizes and speeds grow with the node's world scale, and hiding the node clears them.
class ParticleEmitter : public Drawable {
 public:
  explicit ParticleEmitter(ParticleSettings settings, Color color = kWhite);

  ParticleSettings settings;

  // The burst leaves in the next animation step, so the node may still be placed and scaled.
  void Play();
  // Stops emitting and removes every particle.
  void Clear();
  bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
  size_t ParticleCount() const { return m_Particles.size(); }

  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void OnAnimate() override;
  void Draw(Painter& painter) override;

 private:
  // In the world, or in the node's space when attached.
  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float gravity, size, angle, spin, life;
    float age = 0;
  };

  void MoveParticles(float seconds);
  int TakeDueCount(float seconds);
  void Emit(int count);

  std::vector<Particle> m_Particles;
  bool m_Emitting = false;
  float m_EmittedFor = 0;
  // Particles owed by the burst and the rate; the fraction carries over.
  float m_Due = 0;
};

}  // namespace engine
