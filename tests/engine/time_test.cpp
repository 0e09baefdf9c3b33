/*
 * Steps a scene by hand, 60 frames to the second, and checks when tasks, routines, timers and
 * tweens go on, finish or are dropped. The small coroutines at the top do the waiting and report
 * through pointers, so the variables they point to have to outlive the run. Their first parameter
 * is the node they belong to, even where the body has no use for it. Many tests end with a census,
 * which shows that no finished or cancelled work is left in the scene.
 */
#include "engine/scene_test.h"
#include "engine/time/clock.h"
#include "engine/time/task.h"
#include "engine/time/timer.h"
#include "engine/time/tweens.h"

namespace engine {
namespace {

using TimeTest = SceneTest;

template <class Kind>
Kind Tick(Node&, int* ticks, int count, CancelToken token = {}) {
  // Counts before it waits, so the first tick falls within the call itself, and the task ends a
  // full 0.1 s after its last tick.
  for (int i = 0; i < count; ++i) {
    ++*ticks;
    co_await Delay(0.1f, token);
  }
}

Task After(Node&, Task first, bool* reached) {
  // What follows runs only if the awaited task reaches its end; when that is cancelled or throws,
  // reached stays false.
  co_await first;
  *reached = true;
}

Task AfterWait(Node&, Wait wait, bool* reached) {
  co_await wait;
  *reached = true;
}

TEST_F(TimeTest, TaskRunsAtOnceAndItsWaiterContinuesInTheSameFrame) {
  Node& node = AddNode();
  int ticks = 0;
  bool reached = false;
  After(node, Tick<Task>(node, &ticks, 10), &reached);
  EXPECT_EQ(ticks, 1);
  // Ten waits of 0.1 s make 60 frames. The inner task ends in the 60th, and its waiter has to go
  // on in that frame, not in the next.
  RunFrames(59);
  EXPECT_FALSE(reached);
  RunFrames(1);
  EXPECT_TRUE(reached);
  EXPECT_EQ(scene.TakeCensus().tasks, 0u);
}

TEST_F(TimeTest, TaskSurvivesDeactivationAndRoutineDoesNot) {
  Node& node = AddNode();
  int taskTicks = 0, routineTicks = 0;
  Tick<Task>(node, &taskTicks, 3);
  Tick<Routine>(node, &routineTicks, 3);
  // No frame passes between the two calls, and the routine is still ended for good.
  node.SetActive(false);
  node.SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(taskTicks, 3);
  EXPECT_EQ(routineTicks, 1);
}

TEST_F(TimeTest, CancellingEndsTheWaitAndWhateverAwaitsIt) {
  Node& node = AddNode();
  int ticks = 0;
  bool afterTask = false, afterCondition = false, afterTween = false;
  {
    CancelSource source;
    After(node, Tick<Task>(node, &ticks, 2, source.Token()), &afterTask);
    AfterWait(node, Until([] { return true; }, source.Token()), &afterCondition);
    Tween move = MoveTo(node, {1, 0}, 0.1f);
    AfterWait(node, Completion(move, source.Token()), &afterTween);
    // Comes before any frame has run, so even the condition that is already true does not let its
    // waiter go on. Cancelling the wait for the tween also stops the tween, which leaves the node
    // at 0.
    source.Cancel();
  }
  RunSeconds(1);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(afterTask || afterCondition || afterTween);
  EXPECT_EQ(node.Position().x, 0);
  EXPECT_EQ(scene.TakeCensus().tasks, 0u);
}

Task DestroySelf(Node& node, bool waitAgain) {
  co_await NextFrame();
  node.Destroy();
  if (waitAgain) co_await NextFrame();
}

TEST_F(TimeTest, TaskThatDestroysItsOwnerRunsOnToItsNextWait) {
  bool finished = false, abandoned = false;
  // The waiter belongs to another node than the task it awaits, so it outlives the destroyed one
  // and can tell whether the task came to its end.
  After(AddNode(), DestroySelf(AddNode(), false), &finished);
  After(AddNode(), DestroySelf(AddNode(), true), &abandoned);
  RunFrames(4);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(abandoned);
  EXPECT_EQ(scene.TakeCensus().tasks, 0u);
}

Task Throwing(Node&) {
  co_await NextFrame();
  throw std::runtime_error("task");
}

TEST_F(TimeTest, ThrownErrorsEndOnlyTheirOwnWork) {
  Node& node = AddNode();
  bool reached = false;
  int ticks = 0;
  Timer::After(node, 0, [] { throw std::runtime_error("timer"); });
  After(node, Throwing(node), &reached);
  MoveTo(node, {1, 0}, 1).OnUpdate([] { throw std::runtime_error("tween"); });
  Tick<Task>(node, &ticks, 3);
  RunSeconds(1);
  // Taking the errors keeps LogWatch from failing the test. The tween appears once although a
  // second passes, since its first throw ends it.
  EXPECT_EQ(log.TakeErrors(), (std::vector<std::string>{"timer", "task", "tween"}));
  EXPECT_FALSE(reached);
  EXPECT_EQ(ticks, 3);
}

Task CountFrameEnds(Node&, int* count) {
  for (;; ++*count) co_await EndOfFrame();
}

TEST_F(TimeTest, TimeScaleZeroHoldsGameTimeOnly) {
  Node& node = AddNode();
  int ticks = 0, frameEnds = 0;
  bool gameTimer = false, realTimer = false;
  Tick<Task>(node, &ticks, 5);
  CountFrameEnds(node, &frameEnds);
  Timer::After(node, 0.2f, [&] { gameTimer = true; });
  Timer::AfterRealTime(node, 0.2f, [&] { realTimer = true; });
  MoveTo(node, {1, 0}, 0.2f);
  Clock::SetTimeScale(0);
  RunFrames(30);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(frameEnds, 30);
  EXPECT_FALSE(gameTimer);
  EXPECT_TRUE(realTimer);
  EXPECT_EQ(node.Position().x, 0);
  EXPECT_EQ(Clock::PhysicsSteps(), 0);
}

TEST_F(TimeTest, TimerCancelledFromItsOwnUpdateNeverCompletes) {
  Timer timer;
  timer = Timer::After(
      AddNode(), 0, [] { FAIL(); }, [&](float) { timer.Cancel(); });
  RunFrames(2);
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimeTest, TweenReadsItsStartAfterTheDelayAndTheNewestShows) {
  Node& node = AddNode();
  float value = 0;
  TweenValue(node, value, 20, 1).WithDelay(0.5f);
  value = 10;
  RunSeconds(1);
  // The delay is over after 0.5 s and the start is read as 10, not 0. Half way, OutQuad has
  // covered 1 - 0.5 * 0.5 = 0.75 of the distance: 10 + 0.75 * 10 = 17.5.
  EXPECT_NEAR(value, 17.5f, 1e-3);  // OutQuad, half way
  TweenValue(node, value, -1, 0.25f);
  RunSeconds(0.25f);
  EXPECT_EQ(value, -1);
}

TEST_F(TimeTest, LoopsRestartReturnOrGoOn) {
  const std::pair<Loop, float> kCases[] = {
      {Loop::Restart, 0.25f}, {Loop::Yoyo, 0.75f}, {Loop::Incremental, 1.25f}};
  for (const auto& [loop, expected] : kCases) {
    Node& node = AddNode();
    MoveTo(node, {1, 0}, 1).WithEase(Ease::Linear).WithLoops(kForever, loop);
    // A quarter into the second round: starting over gives 0.25, going back 0.75 and adding up
    // 1.25.
    RunSeconds(1.25f);
    EXPECT_NEAR(node.Position().x, expected, 1e-3);
  }
}

TEST_F(TimeTest, SequenceKeepsItsOrderInLongFramesAndEndsWithItsOwner) {
  Node& node = AddNode();
  std::vector<float> seen;
  const auto note = [&] { seen.push_back(node.Position().x); };
  Sequence sequence(node);
  sequence.Append(MoveTo(node, {1, 0}, 0.02f)).AppendCallback(note);
  sequence.Append(MoveTo(node, {2, 0}, 0.02f)).Join(ScaleTo(node, 3, 0.03f)).AppendCallback(note);
  sequence.AppendCallback([&] { node.Destroy(); }).AppendCallback(note).OnComplete(note);
  // This one frame outlasts the whole sequence of 0.02 + 0.03 s, yet each callback has to see the
  // position at its own point. After the destruction neither the last note nor OnComplete runs.
  scene.RunFrame(0.1f);
  EXPECT_EQ(seen, (std::vector<float>{1, 2}));
}

TEST_F(TimeTest, KilledSequenceTakesItsMembersAlongEvenWhileTimeStandsStill) {
  Node& node = AddNode();
  const Tween move = MoveTo(node, {1, 0}, 1);
  const Tween sequence = Sequence(node).Append(move);
  RunFrames(1);
  EXPECT_TRUE(move.IsRunning());
  Clock::SetTimeScale(0);
  sequence.Kill();
  RunFrames(1);
  EXPECT_FALSE(move.IsRunning());
  EXPECT_EQ(scene.TakeCensus().tweens, 0u);
}

TEST_F(TimeTest, TweenThatDestroysItsOwnerEndsAllOfThatOwnersWork) {
  Node& node = AddNode();
  bool reached = false;
  Tween move = MoveTo(node, {1, 0}, 0).OnUpdate([&] { node.Destroy(); });
  move.OnComplete([] { FAIL(); });
  ScaleTo(node, 2, 1).OnUpdate([] { FAIL(); });
  Timer::After(node, 0.1f, [] { FAIL(); });
  AfterWait(AddNode(), Completion(move), &reached);
  RunSeconds(1);
  EXPECT_FALSE(reached);
  const Scene::Census left = scene.TakeCensus();
  EXPECT_EQ(left.tasks + left.tweens + left.timers, 0u);
}

TEST_F(TimeTest, PathKeepsAnEvenPaceAndLoopedShakesStayNearHome) {
  Node& walker = AddNode();
  Node& shaker = AddNode({5, 5});
  MoveAlong(walker, {{1, 0}, {1, 3}}, 1).WithEase(Ease::Linear);
  Sequence(shaker)
      .Join(ShakePosition(shaker, {.seconds = 0.2f, .strength = 0.1f, .vibrato = 50}))
      .WithLoops(kForever);
  RunSeconds(0.5f);
  // The path is 1 + 3 = 4 units long, so half the time covers 2: one to the corner and one
  // upwards.
  EXPECT_NEAR(Distance(walker.Position(), Vec3{1, 1}), 0, 1e-3);
  EXPECT_GT(Distance(shaker.Position(), Vec3{5, 5}), 0);
  EXPECT_LE(Distance(shaker.Position(), Vec3{5, 5}), 0.1f);
}

}  // namespace
}  // namespace engine
