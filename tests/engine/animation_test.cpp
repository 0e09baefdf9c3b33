/*
 * Checks clips, the state machine that plays them and the particle emitter, on a small node with
 * one child part. Callbacks append letters to a shared string, so a single comparison proves which
 * events fired, how often and in what order. The tests set frame lengths and time scale
 * themselves, since the hard cases are long frames, stopped time and events that interfere with
 * their own playback.
 */
#include <map>

#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"
#include "engine/animation/state_machine.h"
#include "engine/scene_test.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr auto kAny = StateMachine::kAnyState;

class AnimationTest : public SceneTest {
 protected:
  std::function<void()> Note(char letter) {
    return [this, letter] { events += letter; };
  }
  float X() const { return part.LocalPosition().x; }

  Node& node = AddNode();
  // Starts away from the origin on x and z, which shows whether a clip changes or restores a
  // coordinate it should leave alone. It is built from node, so it must be declared after it.
  Node& part = node.AddChild("Part", {7, 0, 3});
  std::string events;
};

class ClipPlayerTest : public AnimationTest {
 protected:
  // Takes the part from x 0 to x 10 in a second.
  Clip& AddSlide() {
    return player.AddClip("Slide", 1).Move(part, {{0, {0, 0}}, {1, {10, 0}, Ease::Linear}});
  }

  ClipPlayer& player = node.Add<ClipPlayer>();
};

TEST_F(ClipPlayerTest, ShowsTheFirstPoseAtOnceAndKeepsTheLast) {
  Node& blinker = node.AddChild("Blinker");
  Node& doomed = node.AddChild("Doomed");
  AddSlide().Show(blinker, {{0, false}, {0.6f, true}}).Fade(doomed, {{0, 1}, {1, 0}});
  player.Play();
  // Holds before any frame has run. The z of 3 stays, because the slide sets only x and y.
  EXPECT_EQ(part.LocalPosition(), Vec3(0, 0, 3));
  // A target that disappears during play must not disturb the other tracks.
  doomed.Destroy();
  RunSeconds(0.5f);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_FALSE(blinker.IsActive());
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 10);
  EXPECT_TRUE(blinker.IsActive());
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_THROW(player.Play("Unknown"), std::invalid_argument);
}

TEST_F(ClipPlayerTest, FiresEachEventOnceInItsOwnPoseWhateverTheFrameLength) {
  player.realTime = true;
  // Added out of time order on purpose; they must fire by their times.
  AddSlide().Looping().Call(1, Note('z')).Call(0, Note('a')).Call(0.4f, [&] {
    events += 'm';
    EXPECT_NEAR(X(), 4, 1e-3);
  });
  for (const int frames : {1, 2, 7, 14, 210}) {
    events.clear();
    player.Play();
    for (int i = 0; i < frames; ++i) scene.RunFrame(3.5f / static_cast<float>(frames));
    // In 3.5 s of a one-second loop, a comes at 0, 1, 2 and 3, m 0.4 s after each, and z at 1, 2
    // and 3. A single frame of 3.5 s must give the same string, with the part at x 4 on each m.
    EXPECT_EQ(events, "amzamzamzam") << frames << " frames";
  }
}

TEST_F(ClipPlayerTest, AnEventCanEndItsOwnPlay) {
  std::function<void()> action;
  player.realTime = true;
  // Runs the case's action once and leaves the letter r in its place. Otherwise the action that
  // plays the clip again would restart it each time the event came round.
  AddSlide().Call(0.2f, [&] { std::exchange(action, Note('r'))(); }).Call(1, Note('z'));
  player.AddClip("Other", 1).Call(0, Note('o'));
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { player.Stop(); }, ""},
      {[&] { player.Play(); }, "rz"},
      {[&] { player.Play("Other"); }, "o"},
      {[&] { node.SetActive(false), node.SetActive(true); }, ""},
      {[&] { throw std::runtime_error("broken"); }, "z"},
      {[&] { node.Destroy(); }, ""}};
  for (const auto& [first, expected] : cases) {
    events.clear();
    action = first;
    player.Play();
    scene.RunFrame(2);
    scene.RunFrame(2);
    EXPECT_EQ(events, expected);
  }
  // From the action that throws: its error is logged and the clip still goes on to z.
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(ClipPlayerTest, WaitsToBeShownAndForGameTime) {
  player.playOnEnable = true;
  player.AddClip("Default", 1);
  AddSlide().Call(0, Note('a'));
  node.SetActive(false);
  // Asked for while hidden, so it has to wait, and it takes precedence over the default clip when
  // the node is shown.
  player.Play("Slide");
  RunSeconds(2);
  node.SetActive(true);
  EXPECT_EQ(X(), 0);
  Clock::SetTimeScale(0);
  RunSeconds(2);
  EXPECT_EQ(events, "");
  Clock::SetTimeScale(1);
  RunSeconds(0.5f);
  // Half a second of play: neither the time spent hidden nor the stopped time has counted.
  EXPECT_NEAR(X(), 5, 1e-3);
  node.SetActive(false);
  EXPECT_FALSE(player.IsPlaying());
  node.SetActive(true);
  EXPECT_EQ(player.CurrentClip(), "Default");
}

class StateMachineTest : public AnimationTest {
 protected:
  StateMachine& Build() {
    Node& built = node.Build("Machine", [this](Node& owner) {
      auto& states = owner.Add<StateMachine>();
      states.AddState("Idle", 1).Looping().Scale(part, {{0, 2}});
      states.AddState("Run", 1).Looping().Move(part, {{0, {1, 0}}});
      // The first two events lie so close together that one frame normally passes both, which
      // tests whether a change made by the first still holds back the second. The first goes
      // through duringAttack, so a test can replace it after the machine is built.
      states.AddState("Attack", 0.5f)
          .Call(0.01f, [this] { duringAttack(); })
          .Call(0.012f, Note('b'))
          .Call(0.5f, Note('z'));
      states.AddFinalState("Dead", 0.2f).Flash(part, {{0, 1}}).Call(0.2f, Note('d'));
      states.AddTransition("Idle", "Run").If("Running");
      states.AddTransition("Run", "Idle").If("Running", false);
      states.AddTransition(kAny, "Attack").OnTrigger("Attack");
      states.AddTransition("Attack", "Idle").OnTrigger("Stop");
      states.AddTransition("Attack", "Idle").AtEnd();
      states.AddTransition("Idle", "Dead").OnTrigger("Dead");
    });
    return built.Get<StateMachine>();
  }

  std::function<void()> duringAttack = Note('a');
};

TEST_F(StateMachineTest, BlendsAndRestoresOnlyWhatItMoved) {
  StateMachine& machine = Build();
  EXPECT_EQ(part.LocalScale().x, 2);
  // No clip of Idle or Run touches the flash, so it must come through both changes of state
  // untouched.
  part.flash = 0.5f;
  machine.SetFlag("Running", true);
  RunFrames(2);
  // Still on its way from 7 to 1.
  EXPECT_TRUE(X() > 1 && X() < 7) << X();
  RunSeconds(0.2f);
  EXPECT_EQ(X(), 1);
  // Run does not scale the part, so the value from before Idle returns.
  EXPECT_EQ(part.LocalScale().x, 1);
  machine.SetFlag("Running", false);
  RunSeconds(0.2f);
  EXPECT_EQ(part.LocalPosition(), Vec3(7, 0, 3));
  EXPECT_EQ(part.flash, 0.5f);
  // Idle does not move the part, so a position set from outside must stay.
  part.SetLocalPosition({9, 0});
  RunFrames(1);
  EXPECT_EQ(X(), 9);
}

// A machine that has found nothing to do for a while still takes a way out that is added later.
TEST_F(StateMachineTest, TakesATransitionAddedAfterItSettled) {
  StateMachine& machine = Build();
  machine.SetFlag("Angry", true);  // which nothing asks yet
  RunSeconds(0.5f);
  machine.AddTransition("Idle", "Attack").If("Angry");
  RunFrames(2);
  EXPECT_EQ(machine.CurrentState(), "Attack");
}

TEST_F(StateMachineTest, FollowsOneFramesTriggersInOrderButTheFinalOneFirst) {
  // Triggers given together are followed one after the other: Attack and then Stop leads back to
  // Idle, while Stop finds no way out of Idle and is dropped. Dead can be reached from Idle alone,
  // so it has to go first to win over an Attack given before it.
  const std::map<std::vector<std::string>, std::string> cases = {
      {{"Attack", "Stop"}, "Idle"}, {{"Stop", "Attack"}, "Attack"},
      {{"Attack", "Dead"}, "Dead"}, {{"Dead", "Attack"}, "Dead"},
      {{"Unknown"}, "Idle"},        {{"Attack", "Stop", "Attack"}, "Attack"}};
  for (const auto& [triggers, state] : cases) {
    StateMachine& machine = Build();
    for (const std::string& trigger : triggers) machine.Trigger(trigger);
    RunFrames(2);
    EXPECT_EQ(machine.CurrentState(), state) << testing::PrintToString(triggers);
  }
}

TEST_F(StateMachineTest, KeepsATriggerThroughStoppedTimeAndAChangeOfFlag) {
  StateMachine& machine = Build();
  Clock::SetTimeScale(0);
  machine.SetFlag("Running", true);
  machine.Trigger("Attack");
  RunFrames(5);
  EXPECT_EQ(machine.CurrentState(), "Idle");
  Clock::SetTimeScale(1);
  // At double speed 0.3 s is 0.6 s of clip, enough to finish the 0.5 s Attack. It returns to Idle,
  // and the flag set earlier leads on to Run.
  machine.speed = 2;
  RunSeconds(0.3f);
  EXPECT_EQ(events, "abz");
  EXPECT_EQ(machine.CurrentState(), "Run");
}

TEST_F(StateMachineTest, AnEventsTriggerCutsItsStateShort) {
  StateMachine& machine = Build();
  duringAttack = [&] { machine.Trigger("Stop"); };
  machine.Trigger("Attack");
  RunSeconds(1);
  // The Stop from the first event ends Attack at once, so b, due just after it, does not fire
  // either.
  EXPECT_EQ(events, "");
}

TEST_F(StateMachineTest, DisablingHoldsTheStateAndHidingResetsIt) {
  StateMachine& machine = Build();
  machine.Trigger("Attack");
  RunFrames(1);
  machine.SetEnabled(false);
  machine.Trigger("Stop");
  RunSeconds(1);
  machine.SetEnabled(true);
  RunFrames(1);
  // The Stop given while the machine was disabled has not taken it out of Attack.
  EXPECT_EQ(machine.CurrentState(), "Attack");

  machine.SetEnabled(false);
  node.SetActive(false);
  node.SetActive(true);
  machine.Trigger("Dead");
  machine.SetEnabled(true);
  EXPECT_EQ(machine.CurrentState(), "Idle");
  RunSeconds(1);
  node.SetActive(false);
  node.SetActive(true);
  machine.Trigger("Attack");
  RunSeconds(1);
  EXPECT_EQ(machine.CurrentState(), "Dead");
  // One Attack gave a and b and was cut off by hiding before its z. Dead gave d and, being final,
  // outlasted the second hiding and refused the new Attack.
  EXPECT_EQ(events, "abd");
}

TEST_F(AnimationTest, AnEmitterThrowsItsBurstAndRateWithoutTouchingTheRulesRandomness) {
  // A copy of the generator: if the emitter drew from the shared one, the two would differ at the
  // end.
  Rng untouched = Random();
  auto& emitter = node.Add<ParticleEmitter>(
      ParticleSettings{.burst = 5, .rate = 25, .duration = 0.5f, .life = {1, 1}});
  emitter.Play();
  RunSeconds(0.9f);
  // The burst of 5 plus 25 a second for 0.5 s, which is 12 whole particles. With a life of 1 s
  // none has gone yet at 0.9 s.
  EXPECT_EQ(emitter.ParticleCount(), 17u);
  RunSeconds(0.7f);
  EXPECT_FALSE(emitter.IsPlaying());
  EXPECT_EQ(Random().Next(), untouched.Next());

  emitter.settings.looping = true;
  emitter.Play();
  RunSeconds(3);
  // Particles live for 1 s, so about one second's output of 25 is alive, and the opening burst is
  // long gone.
  EXPECT_NEAR(emitter.ParticleCount(), 25, 1);
  node.SetActive(false);
  EXPECT_FALSE(emitter.IsPlaying());
}

}  // namespace
}  // namespace engine
