#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {

// One object of the scene: a name, a place, components and children. Its parent owns it; keep a
// Handle to it, never a pointer. Nodes are made by templates (see template.h).
class Node final : public Object {
 public:
  using Builder = std::function<void(Node&)>;

  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return m_Name; }
  std::string Path() const;

  int Layer() const { return m_Layer; }
  // Set it before the node's colliders are created. Children do not inherit it.
  void SetLayer(std::string_view name);
  bool HasTag(std::string_view tag) const { return m_Tag == tag; }
  void SetTag(std::string_view tag) { m_Tag = tag; }

  // --- The tree ---

  // Null only for the scene's root.
  Node* Parent() const { return m_Parent; }
  const PoolVector<std::unique_ptr<Node>>& Children() const { return m_Children; }
  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  Node& Child(int index) const { return *m_Children.at(index); }
  int SiblingIndex() const;
  // Makes this its parent's last child, which the canvas draws on top.
  void MoveToLast();
  // Keeps the world position and rotation.
  void SetParent(Node& parent);

  // Paths are child names joined by "/". Find throws when there is no such node.
  Node& Find(std::string_view path) const;
  Node* TryFind(std::string_view path) const;

  Node& AddChild(std::string name, Vec3 localPosition = {});
  // Adds a child, lets `build` fill it, and only then runs its creation and enable steps.
  Node& Build(std::string name, const Builder& build);

  // --- Components ---

  // Inside a template the creation step waits for the whole tree; elsewhere it runs at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned), Component::StepsOf<T>());
    return component;
  }
  const PoolVector<std::unique_ptr<Component>>& Components() const { return m_Components; }
  // Those components that are drawn, in the same order. Drawing asks only these.
  const PoolVector<Drawable*>& Drawables() const { return m_Drawables; }

  // The first component that is a T. Get throws when there is none.
  template <class T>
  T* TryGet() const {
    for (const auto& component : m_Components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& Get() const {
    if (T* match = TryGet<T>()) return *match;
    ThrowMissing(typeid(T));
  }
  // Searches this node, then its ancestors.
  template <class T>
  T* TryGetAbove() const {
    if (T* match = TryGet<T>()) return match;
    return m_Parent ? m_Parent->TryGetAbove<T>() : nullptr;
  }
  // Searches this node and all below it, inactive ones included, in tree order.
  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> matches;
    for (Component* component : ComponentsBelow()) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }
  template <class T>
  T& GetBelow() const {
    const std::vector<T*> matches = GetAllBelow<T>();
    if (matches.empty()) ThrowMissing(typeid(T));
    return *matches.front();
  }

  // --- Life ---

  bool IsActive() const { return m_Active; }
  bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool active);

  // The node and all below it stop at once (no more steps, contacts, tasks, tweens or timers)
  // and are freed at the frame's end. Asking twice is harmless.
  void Destroy();
  void DestroyAfter(float seconds);

  // --- Place ---
  //
  // Whatever moves during a physics step is drawn between its last two poses. Setting a position
  // at any other time, or calling Place, puts the node there outright.

  Vec3 LocalPosition() const { return m_Position; }
  const Quat& LocalRotation() const { return m_Rotation; }
  Vec3 LocalScale() const { return m_Scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3::All(scale)); }

  const Affine& WorldTransform() const {
    if (m_WorldStale) RefreshWorld();
    return m_World;
  }
  Vec3 Position() const { return WorldTransform().origin; }
  Quat Rotation() const;
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);
  void Place(Vec3 position);
  // Moves by a world offset without disturbing the smoothing.
  void Translate(Vec3 offset);

  // The smoothed pose that is drawn this frame. `progress` is Clock::PhysicsProgress().
  Affine DrawnLocalTransform(float progress) const;
  Vec3 DrawnPosition() const;

  // --- Looks of the whole subtree ---

  float opacity = 1;
  // Blends what is drawn toward white: 0 not at all, 1 wholly.
  float flash = 0;

 private:
  friend class Scene;

  Node(std::string name, Node* parent);

  void Attach(std::unique_ptr<Component> component, unsigned steps);
  static void Awaken(const std::vector<Component*>& components);
  std::vector<Component*> ComponentsBelow() const;
  // Calls `visit` for this node and all below it, parents first. It must not change the tree.
  void Visit(const std::function<void(Node&)>& visit);
  std::unique_ptr<Node> Detach();
  static std::vector<std::unique_ptr<Node>> TakeOut(std::span<const Handle<Node>> nodes);
  void RefreshActive();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  void RefreshWorld() const;
  void MarkWorldStale();
  bool BeginSmoothedMove();
  Affine DrawnWorldTransform(float progress) const;

  // What drawing reads of every node in every frame comes first, so that it shares few cache
  // lines.
  bool m_Active = true;
  bool m_ActiveInHierarchy = true;
  bool m_Building = false;
  bool m_Leaving = false;         // being taken out of its parent
  bool m_LosingChildren = false;  // has children being taken out
  mutable bool m_WorldStale = true;
  PoolVector<std::unique_ptr<Node>> m_Children;
  PoolVector<Drawable*> m_Drawables;
  Vec3 m_Position;
  Vec3 m_Scale{1, 1, 1};
  Quat m_Rotation;
  // How the node moved in physics step number m_MovedInStep.
  int64_t m_MovedInStep = -1;
  Quat m_RotationBeforeStep;
  Vec3 m_StepShift;

  Node* m_Parent;
  PoolVector<std::unique_ptr<Component>> m_Components;
  mutable Affine m_World;
  int m_Layer = 0;
  std::string m_Name;
  std::string m_Tag;
};

}  // namespace engine
