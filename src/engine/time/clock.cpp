/*
 * Advances real time, then scaled game time, and pays the latter out in fixed physics steps.
 */
#include "engine/time/clock.h"

#include "engine/core/math.h"

namespace engine {

Clock::State Clock::s_State;

void Clock::Reset() { s_State = {}; }

float Clock::PhysicsProgress() {
  return Clamp01(static_cast<float>(s_State.physicsDebt) / kPhysicsStep);
}

void Clock::BeginFrame(float realSeconds) {
  ++s_State.frames;
  s_State.realDelta = realSeconds;
  s_State.realNow += realSeconds;
}

void Clock::AdvanceGameTime() {
  // A 0.25 s frame at scale 0.5 counts as 0.05 s. Two steps use 0.04, and the 0.01 left gives a
  // progress of 0.5.
  s_State.delta = Clamp(s_State.realDelta, 0, kLongestFrame) * s_State.scale;
  s_State.now += s_State.delta;
  s_State.physicsDebt += s_State.delta;
}

bool Clock::BeginPhysicsStep() {
  // The tolerance in Covers can leave the debt slightly below zero, which PhysicsProgress clamps.
  if (s_State.scale == 0 || !Covers(s_State.physicsDebt, kPhysicsStep)) return false;
  s_State.physicsDebt -= kPhysicsStep;
  ++s_State.physicsSteps;
  s_State.inPhysicsStep = true;
  return true;
}

}  // namespace engine
