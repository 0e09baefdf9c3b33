/*
 * Runs the frame loop and owns the lists it works from: components by step, components waiting to
 * start, services and destroyed nodes. Game time advances after input, physics catches up with it,
 * and the frame, animation and late steps follow. Destroyed nodes stay in memory until
 * FreeDestroyed at the end of the frame, so the steps before it can still hold pointers to them.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/restart.h"
#include "engine/time/clock.h"
#include "engine/time/runners.h"

namespace engine {
namespace {

Scene* current = nullptr;

}  // namespace

Rng& Random() { return Scene::Current().m_Random; }
Rng& CosmeticRandom() { return Scene::Current().m_CosmeticRandom; }

// The inverted seed gives cosmetic effects a sequence of their own, so drawing from it does not
// shift the main one.
Scene::Scene(uint64_t seed)
    : m_Random(seed), m_CosmeticRandom(~seed), m_Root(new Node("Scene", nullptr)) {
  // This comes before `current` is touched. A constructor that throws runs no destructor, so the
  // existing scene stays current.
  if (current) throw std::logic_error("only one scene can exist at a time");
  current = this;
  Clock::Reset();
}

Scene::~Scene() {
  // A destroy step may still instantiate something.
  while (m_Root->ChildCount() > 0) {
    for (const auto& child : m_Root->Children()) child->Destroy();
    FreeDestroyed();
  }
  ResetOnRestart::ResetAll();
  // Services go in reverse order of creation, so one can still use those made before it while it
  // is freed.
  while (!m_ServiceOrder.empty()) {
    const size_t slot = m_ServiceOrder.back();
    m_ServiceOrder.pop_back();
    m_Services[slot].reset();
  }
  // Cleared last, because destroy steps and service destructors may still call Current().
  current = nullptr;
}

Scene& Scene::Current() {
  if (!current) throw std::logic_error("no scene is running");
  return *current;
}

void Scene::Load(const Node::Builder& build) {
  m_Root->m_Building = true;
  build(*m_Root);
  m_Root->Visit([](Node& node) { node.m_Building = false; });
  std::vector<Component*> components = m_Root->ComponentsBelow();
  // Components whose creation step has already run are left out, so that it does not run twice.
  std::erase_if(components, [](Component* component) { return component->m_Created; });
  // While this is set, Create calls OnCreate without Guarded, which lets an error leave through
  // Load.
  m_Loading = true;
  Node::Awaken(components);
  m_Loading = false;
}

// Numbers are given per service type and outlive the scene. In a later scene the first service
// asked for may have slot 4, so AddService grows the list to 5 and leaves the others null.
size_t Scene::NewServiceSlot() {
  static size_t slots = 0;
  return slots++;
}

void Scene::AddService(size_t slot, std::unique_ptr<Service> service) {
  if (slot >= m_Services.size()) m_Services.resize(slot + 1);
  m_Services[slot] = std::move(service);
  m_ServiceOrder.push_back(slot);
}

void Scene::Enlist(Component& component) {
  for (size_t step = 0; step < m_Steppers.size(); ++step) {
    if (component.m_Steps & Component::Bit(static_cast<Step>(step))) {
      m_Steppers[step].push_back(&component);
    }
  }
}

void Scene::Create(Component& component) {
  if (m_Loading) return component.OnCreate();
  Guarded([&] { component.OnCreate(); });
}

void Scene::RunFrame(float realSeconds, const std::function<void()>& deliverInput) {
  Clock::BeginFrame(realSeconds);
  if (deliverInput) Guarded(deliverInput);
  // After the input, so that a press on pause stops this very frame.
  Clock::AdvanceGameTime();
  RunStarts();
  RunPhysics();

  RunStep(Step::Frame, &Component::OnFrame);
  GetService<TimerRunner>().Run();
  TaskRunner& tasks = GetService<TaskRunner>();
  tasks.Run(TaskRunner::Phase::Frame);
  GetService<TweenRunner>().Run();
  // Tasks that wait for a tween are polled after the tweens have run, so they go on in the frame
  // in which it ends.
  tasks.Run(TaskRunner::Phase::AfterTweens);
  RunStep(Step::Animate, &Component::OnAnimate);

  // Starts what the steps, timers, tasks and tweens above have added, before the constraints and
  // late steps.
  RunStarts();
  RunStep(Step::Constrain, &Component::OnConstrain);
  RunStep(Step::LateFrame, &Component::OnLateFrame);
  tasks.Run(TaskRunner::Phase::EndOfFrame);
  FreeDestroyed();
}

// The loops below go by index, since any step may add to the list that is being run.
void Scene::RunStarts() {
  // The size is read again on each turn, so a component added by another's start step is started
  // in this same pass.
  for (size_t i = 0; i < m_Starting.size(); ++i) {
    if (Component* component = m_Starting[i].Get()) component->EnsureStarted();
  }
  m_Starting.clear();
}

void Scene::RunStep(Step step, void (Component::*callback)()) {
  const std::vector<Component*>& steppers = m_Steppers[static_cast<size_t>(step)];
  // The count is fixed beforehand, so a component added during the pass has its first turn in the
  // next one.
  for (size_t i = 0, count = steppers.size(); i < count; ++i) {
    Component* component = steppers[i];
    // A component that has not started yet gets its start step right before its first callback.
    if (component->m_Started ? component->IsRunning() : component->EnsureStarted()) {
      Guarded([&] { (component->*callback)(); });
    }
  }
}

void Scene::RunPhysics() {
  while (Clock::BeginPhysicsStep()) {
    RunStep(Step::Physics, &Component::OnPhysicsStep);
    for (size_t i = 0; i < m_ServiceOrder.size(); ++i) {
      Guarded([&] { m_Services[m_ServiceOrder[i]]->OnPhysicsSolve(); });
    }
    Clock::EndPhysicsStep();
    // Runs after the step has ended, so a position set in a start step takes effect outright
    // instead of being smoothed.
    RunStarts();
  }
}

void Scene::FreeDestroyed() {
  if (m_Destroyed.empty()) return;
  // A destroy step may destroy further nodes. They join the end of this list and are handled in
  // the same loop.
  for (size_t i = 0; i < m_Destroyed.size(); ++i) {
    for (Component* component : m_Destroyed[i]->ComponentsBelow()) {
      component->Stop();
      // Clearing the flag makes OnDestroy run once, even if a component is reached both through
      // its own node and through a destroyed ancestor. Components that were never created get no
      // OnDestroy.
      if (std::exchange(component->m_Created, false)) Guarded([&] { component->OnDestroy(); });
    }
  }
  // The step lists hold plain pointers, so they must be purged before the nodes are freed.
  for (auto& steppers : m_Steppers) {
    std::erase_if(steppers, [](Component* component) { return component->IsDestroyed(); });
  }
  // The list is emptied first, so a node queued while these are being freed waits for the next
  // call.
  const std::vector<Handle<Node>> destroyed = std::exchange(m_Destroyed, {});
  for (std::unique_ptr<Node>& node : Node::TakeOut(destroyed)) node.reset();
}

void Scene::NotifyAll(const std::function<void(Component&)>& notify) {
  for (Component* component : m_Root->ComponentsBelow()) {
    // The components were collected beforehand, so this check skips any that an earlier
    // notification has stopped.
    if (component->IsRunning()) Guarded([&] { notify(*component); });
  }
}

void Scene::NotifyPause(bool paused) {
  NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
  NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

Scene::Census Scene::TakeCensus() {
  Census census{.tasks = GetService<TaskRunner>().Count(),
                .tweens = GetService<TweenRunner>().Count(),
                .timers = GetService<TimerRunner>().Count(),
                .handlers = liveEventHandlers};
  // The root has no parent and is not counted.
  m_Root->Visit([&](Node& node) { census.nodes += node.Parent() != nullptr; });
  return census;
}

}  // namespace engine
