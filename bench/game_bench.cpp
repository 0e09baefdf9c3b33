// What a whole frame of a crowded battle costs at one, two and four times the load, beside what
// Box2D alone would take for the same bodies. --check_scaling holds a release build to its rule
// (see scaling_rule.h): at each load HeavyFrame at most twice BareBox2D, with the battle's
// turnover for each object the same at every load.
#include <benchmark/benchmark.h>

#include <optional>

#include "box2d_replay.h"
#include "engine/render/draw_list.h"
#include "heavy_battle.h"

namespace ringfall {
namespace {

constexpr int kRecordedSteps = 2 * HeavyBattle::kLapFrames;

// Adds to a counter that is reported as its mean over the iterations.
void Tally(benchmark::State& state, const char* name, double amount) {
  benchmark::Counter& counter = state.counters[name];
  counter.flags = benchmark::Counter::kAvgIterations;
  counter.value += amount;
}

// How often each thing happened for each object alive, per second of game time.
void ShowRates(benchmark::State& state, const HeavyBattle::Turnover& happened) {
  const double objectSeconds = happened.ObjectSeconds();
  if (objectSeconds == 0) return;
  state.counters["kill_rate"] = happened.kills / objectSeconds;
  state.counters["death_rate"] = happened.deaths / objectSeconds;
  state.counters["shot_rate"] = happened.shots / objectSeconds;
  state.counters["drop_rate"] = happened.drops / objectSeconds;
  state.counters["effect_rate"] = happened.effects / objectSeconds;
}

// A physics step, the rules, tweens, clips and the draw list. Replacing what died is timed too, and
// the counters show how much is alive at the ends of the frames, and how fast it turns over.
void HeavyFrame(benchmark::State& state) {
  HeavyBattle battle(state.range(0));
  DrawList list;
  // The first one also draws the art into the atlas.
  BuildDrawList(Scene::Current(), list);
  for (auto _ : state) {
    battle.RunFrame();
    BuildDrawList(Scene::Current(), list);

    const HeavyBattle::Counts alive = battle.Alive();
    Tally(state, "enemies", alive.enemies);
    Tally(state, "bullets", alive.bullets);
    Tally(state, "items", alive.items);
    Tally(state, "triangles", list.indices.size() / 3);
  }
  ShowRates(state, battle.Happened());
  if (const std::string flaw = battle.Flaw(); !flaw.empty()) state.SkipWithError(flaw.c_str());
}

// The colliders of that same battle on their recorded paths. Only setting the velocities and the
// step are timed, not making and freeing bodies.
void BareBox2D(benchmark::State& state) {
  ColliderRecording recording;
  {
    HeavyBattle battle(state.range(0));
    for (int i = 0; i < kRecordedSteps; ++i) {
      battle.RunFrame();
      recording.AddStep();
    }
    if (const std::string flaw = battle.Flaw(); !flaw.empty()) state.SkipWithError(flaw.c_str());
  }

  std::optional<Box2DReplay> replay;
  for (auto _ : state) {
    state.PauseTiming();
    if (!replay || replay->IsOver()) replay.emplace(recording);
    replay->Cast();
    Tally(state, "bodies", replay->Bodies());
    Tally(state, "moving", replay->MovingBodies());
    Tally(state, "contacts", replay->Contacts());
    state.ResumeTiming();
    replay->Step();
  }
}

// Whole laps, which also keeps the measure short enough for every build.
BENCHMARK(HeavyFrame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(HeavyBattle::kLapFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BareBox2D)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(kRecordedSteps)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ringfall
