#pragma once

#include "engine/animation/particles.h"
#include "foundation/common.h"

// Particle effects that the enemies and the bosses share.
namespace ringfall {

// The child "Eff" that every enemy needs: sparks that fly on in the direction of a hit, from
// `radius` away from the centre.
ParticleEmitter& AddHitSparks(Node& enemy, float radius);
// A child that draws sparks in for half a second, as a gun charges.
ParticleEmitter& AddChargeSparks(Node& parent, std::string name, Vec2 position, Color color);
// A child that throws a short flare along its up axis.
ParticleEmitter& AddMuzzleFlare(Node& parent, std::string name, Vec2 position, Color color);

}  // namespace ringfall
