#pragma once

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace engine {

// Something a scene has exactly one of, made on first use and freed after the last node.
class Service {
 public:
  virtual ~Service() = default;
  // In every physics step, after the components' own physics steps.
  virtual void OnPhysicsSolve() {}
};

// Owns every node and runs the frames. One scene exists at a time, and the rest of the engine
// reaches it through Current(). Everything happens on one thread.
class Scene {
 public:
  explicit Scene(uint64_t seed = 1);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  static Scene& Current();

  // The parent of all top-level nodes. It always stays at the origin.
  Node& Root() const { return *m_Root; }

  // Builds the scene's first nodes under the root and creates them together, in tree order, which
  // is also the order of their start steps. An error in a creation step is thrown from here,
  // since an application cannot run on half a scene.
  void Load(const Node::Builder& build);

  // The first T on a node that is active in the hierarchy, or null.
  template <class T>
  T* FindActive() const {
    for (T* match : m_Root->GetAllBelow<T>()) {
      if (!match->IsDestroyed() && match->GetNode().IsActiveInHierarchy()) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetService() {
    static const size_t slot = NewServiceSlot();
    if (slot >= m_Services.size() || !m_Services[slot]) AddService(slot, std::make_unique<T>());
    return static_cast<T&>(*m_Services[slot]);
  }

  // Runs one frame that took `realSeconds`: input, start steps, physics, frame steps, timers,
  // tasks, tweens, clips, constraints, late steps, end-of-frame waits, destruction.
  void RunFrame(float realSeconds, const std::function<void()>& deliverInput = {});

  void NotifyPause(bool paused);
  void NotifyQuit();

  // How much is alive, for finding leaks.
  struct Census {
    size_t nodes = 0, tasks = 0, tweens = 0, timers = 0, handlers = 0;
  };
  Census TakeCensus();

 private:
  friend class Component;
  friend class Node;
  friend Rng& Random();
  friend Rng& CosmeticRandom();

  static size_t NewServiceSlot();
  void AddService(size_t slot, std::unique_ptr<Service> service);

  void Enlist(Component& component);
  void Create(Component& component);
  void RunStarts();
  void RunStep(Step step, void (Component::*callback)());
  void RunPhysics();
  void FreeDestroyed();
  void NotifyAll(const std::function<void(Component&)>& notify);

  Rng m_Random;
  Rng m_CosmeticRandom;
  std::unique_ptr<Node> m_Root;
  std::vector<std::unique_ptr<Service>> m_Services;  // by slot
  std::vector<size_t> m_ServiceOrder;
  std::array<std::vector<Component*>, static_cast<size_t>(Step::Count)> m_Steppers;
  std::vector<Handle<Component>> m_Starting;
  std::vector<Handle<Node>> m_Destroyed;
  bool m_Loading = false;
};

}  // namespace engine
