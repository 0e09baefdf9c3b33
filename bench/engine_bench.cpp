#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/host/application.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/shapes.h"
#include "engine/time/tweens.h"

namespace engine {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kWarmUpFrames = 120;
constexpr float kRadius = 0.3f;
constexpr float kSpeed = 5;
constexpr float kAreaPerObject = 3;
constexpr float kWallThickness = 4;

// Objects always touch each other through triggers and are stopped by the walls, as in the game.
enum class Load {
  Simulated,
  Drawn,    // as far as the triangles; the rest is the graphics driver's
  Bumping,  // solid to each other too, which costs by the square of the count
};

// Flies about, and takes a new course whenever it meets another or a wall has slowed it.
class Wanderer : public Component {
 public:
  explicit Wanderer(int64_t& contacts) : m_Contacts(contacts) {}

  void OnCreate() override { m_Body = GetNode().Get<Body>(); }
  void OnPhysicsStep() override {
    if (m_Body->Velocity().Length() < kSpeed / 2) Veer();
  }
  void OnContact(Collider&) override {
    ++m_Contacts;
    Veer();
  }

 private:
  void Veer() { m_Body->SetVelocity(Random().Direction() * kSpeed); }

  int64_t& m_Contacts;
  Handle<Body> m_Body;
};

void AddWanderer(Node& root, float reach, int64_t& contacts) {
  Node& node =
      root.AddChild("Wanderer", {Random().Range(-reach, reach), Random().Range(-reach, reach), 0});
  node.Add<Body>(BodyType::Dynamic, 0.f);
  Node& feet = node.AddChild("Feet");
  feet.SetLayer("Feet");
  feet.Add<CircleCollider>(ColliderKind::Solid, kRadius);
  node.Add<CircleCollider>(ColliderKind::Trigger, kRadius * 1.2f);
  node.Add<Wanderer>(contacts);
  Node& look = node.AddChild("Look");
  look.Add<Disc>(kRadius);
  ScaleTo(look, 1.3f, Random().Range(0.2f, 1)).WithLoops(kForever, Loop::Yoyo);
}

// A walled square, wholly in view, that is as crowded for any count.
void BuildCrowd(Node& root, int64_t count, int64_t& contacts) {
  const float reach = std::sqrt(count * kAreaPerObject) / 2;
  Physics::LetLayersMeet("Default", "Default");
  Physics::LetLayersMeet("Feet", "Walls");
  root.AddChild("Camera", {0, 0, -2 * reach}).Add<Camera>(Camera::Kind::World);
  const float length = 2 * (reach + kWallThickness);
  for (const float side : {-1.f, 1.f}) {
    const float offset = side * (reach + kWallThickness / 2);
    Node& walls = root.AddChild("Walls");
    walls.SetLayer("Walls");
    walls.Add<BoxCollider>(ColliderKind::Solid, Vec2{kWallThickness, length}, Vec2{offset, 0});
    walls.Add<BoxCollider>(ColliderKind::Solid, Vec2{length, kWallThickness}, Vec2{0, offset});
  }
  for (int64_t i = 0; i < count; ++i) AddWanderer(root, reach - kRadius, contacts);
}

// One frame of moving, tweened, colliding objects.
void CrowdFrame(benchmark::State& state, Load load) {
  int64_t contacts = 0;
  Application application({});
  application.GetScene().Load([&](Node& root) { BuildCrowd(root, state.range(0), contacts); });
  if (load == Load::Bumping) Physics::LetLayersMeet("Feet", "Feet");
  for (int i = 0; i < kWarmUpFrames; ++i) application.RunFrame(kFrame);

  contacts = 0;
  DrawList list;
  for (auto _ : state) {
    application.RunFrame(kFrame);
    if (load == Load::Drawn) BuildDrawList(application.GetScene(), list);
  }
  state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
  state.counters["triangles"] = list.indices.size() / 3;
}

void Counts(benchmark::internal::Benchmark* run) {
  run->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(CrowdFrame, simulated, Load::Simulated)->Apply(Counts);
BENCHMARK_CAPTURE(CrowdFrame, drawn, Load::Drawn)->Apply(Counts);
BENCHMARK_CAPTURE(CrowdFrame, bumping, Load::Bumping)->Apply(Counts);

}  // namespace
}  // namespace engine
