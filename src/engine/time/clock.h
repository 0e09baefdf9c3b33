#pragma once

#include <cstdint>

namespace engine {

// The running scene's time. Game time follows the time scale; real time does not.
class Clock {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  // A longer frame counts as this long in game time, so a stall is a pause and not a leap.
  static constexpr float kLongestFrame = 0.1f;

  // Game seconds of this frame or, during a physics step, of that step.
  static float Delta() { return s_State.inPhysicsStep ? kPhysicsStep : s_State.delta; }
  static float RealDelta() { return s_State.realDelta; }
  static double Now() { return s_State.now; }
  static double RealNow() { return s_State.realNow; }
  static int64_t Frames() { return s_State.frames; }

  static float TimeScale() { return s_State.scale; }
  static void SetTimeScale(float scale) { s_State.scale = scale; }

  static bool InPhysicsStep() { return s_State.inPhysicsStep; }
  static int64_t PhysicsSteps() { return s_State.physicsSteps; }
  // How far, from 0 to 1, this frame lies between the last physics step and the next.
  static float PhysicsProgress();

  // Whether `elapsed` covers `duration`, forgiving the rounding of summed frame times.
  static bool Covers(double elapsed, double duration) { return elapsed >= duration - 1e-5; }

 private:
  friend class Scene;

  static void Reset();
  static void BeginFrame(float realSeconds);
  static void AdvanceGameTime();
  // Returns false when physics has caught up with game time.
  static bool BeginPhysicsStep();
  static void EndPhysicsStep() { s_State.inPhysicsStep = false; }

  struct State {
    double now = 0, realNow = 0, physicsDebt = 0;
    float delta = 0, realDelta = 0, scale = 1;
    int64_t frames = 0, physicsSteps = 0;
    bool inPhysicsStep = false;
  };
  static State s_State;
};

}  // namespace engine
