/*
 * Keeps the tree of nodes, in which a parent owns its children and a node its components, and
 * builds, moves, switches and destroys whole subtrees. Components added during a Build wait until
 * the outermost one ends; then all are created before the first is enabled. Destroy only marks a
 * subtree and lists its top node with the scene, while TakeOut hands listed nodes over to be
 * freed.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/time/timer.h"

namespace engine {

// A child takes over its parent's state. Below a destroyed parent it starts out destroyed, since
// the parent's Destroy has already gone through the children it had.
Node::Node(std::string name, Node* parent) : m_Parent(parent), m_Name(std::move(name)) {
  if (!parent) return;
  m_Building = parent->m_Building;
  m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
  if (parent->IsDestroyed()) MarkDestroyed();
}

// The root is left out unless it is the node asked: a hand below an arm below the root gives
// "arm/hand".
std::string Node::Path() const {
  return m_Parent && m_Parent->m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Node::SetLayer(std::string_view name) { m_Layer = LayerId(name); }

int Node::SiblingIndex() const {
  if (!m_Parent) return 0;
  const auto& siblings = m_Parent->m_Children;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  return static_cast<int>(self - siblings.begin());
}

// Needs a parent. The caller must store the result, or the node is freed, and m_Parent still names
// the old parent.
std::unique_ptr<Node> Node::Detach() {
  const auto slot = m_Parent->m_Children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*slot);
  m_Parent->m_Children.erase(slot);
  return self;
}

// Many nodes go at the end of a frame, often from a parent with many children, so each parent's
// children are gone through once rather than once for each that leaves. A node whose ancestor is
// listed before it is left to go with that ancestor, as it would have if they left one by one. The
// rest come back in the order of the list, which is the order in which they are to be freed.
std::vector<std::unique_ptr<Node>> Node::TakeOut(std::span<const Handle<Node>> nodes) {
  std::vector<Node*> parents;
  for (const Handle<Node>& node : nodes) {
    if (!node) continue;
    bool goesWithAncestor = false;
    // The walk starts at the node itself, so a second entry for the same node is passed over too.
    for (const Node* above = node.Get(); above && !goesWithAncestor; above = above->m_Parent) {
      goesWithAncestor = above->m_Leaving;
    }
    if (goesWithAncestor) continue;
    node->m_Leaving = true;
    if (!std::exchange(node->m_Parent->m_LosingChildren, true)) parents.push_back(node->m_Parent);
  }

  for (Node* parent : parents) {
    parent->m_LosingChildren = false;
    auto& children = parent->m_Children;
    size_t kept = 0;
    for (size_t i = 0; i < children.size(); ++i) {
      if (children[i]->m_Leaving) {
        static_cast<void>(children[i].release());  // owned again below
      } else {
        // The slot written to was released or moved from before, so the assignment frees no node.
        // A, B, C with B leaving become A, C.
        if (i != kept) children[kept] = std::move(children[i]);
        ++kept;
      }
    }
    children.resize(kept);
  }

  std::vector<std::unique_ptr<Node>> taken;
  for (const Handle<Node>& node : nodes) {
    // Clearing the mark while reading it keeps a node that is listed twice from getting two
    // owners.
    if (node && std::exchange(node->m_Leaving, false)) taken.emplace_back(node.Get());
  }
  return taken;
}

void Node::MoveToLast() { m_Parent->m_Children.push_back(Detach()); }

void Node::SetParent(Node& parent) {
  // Checked before anything changes, since a node below itself would make a loop cut off from the
  // root.
  for (const Node* above = &parent; above; above = above->m_Parent) {
    if (above == this) throw std::logic_error(Path() + " cannot be moved below itself");
  }
  if (IsDestroyed()) return;
  // Read under the old parent and set again under the new one, so that the node keeps its place.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  parent.m_Children.push_back(Detach());
  m_Parent = &parent;
  Place(position);
  SetRotation(rotation);
  RefreshActive();
  if (parent.IsDestroyed()) Destroy();
}

// Only the first child with a matching name is searched: with two children called "arm",
// "arm/hand" is not found if just the second has a hand.
Node* Node::TryFind(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : m_Children) {
    if (child->m_Name != path.substr(0, slash)) continue;
    return slash == path.npos ? child.get() : child->TryFind(path.substr(slash + 1));
  }
  return nullptr;
}

Node& Node::Find(std::string_view path) const {
  if (Node* node = TryFind(path)) return *node;
  throw std::logic_error(Path() + " has no child " + std::string(path));
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + TypeName(type));
}

Node& Node::AddChild(std::string name, Vec3 localPosition) {
  Node& child = *m_Children.emplace_back(new Node(std::move(name), this));
  child.m_Position = localPosition;
  return child;
}

Node& Node::Build(std::string name, const Builder& build) {
  Node& child = AddChild(std::move(name));
  child.m_Building = true;
  try {
    build(child);
  } catch (...) {
    child.Destroy();
    throw;
  }
  // Inside another Build the components keep waiting, and the outermost call awakens them with the
  // rest.
  if (m_Building) return child;
  // Cleared before awakening, so a component that is added from a creation step awakens at once in
  // Attach.
  child.Visit([](Node& node) { node.m_Building = false; });
  Awaken(child.ComponentsBelow());
  return child;
}

void Node::Attach(std::unique_ptr<Component> owned, unsigned steps) {
  Component& component = *m_Components.emplace_back(std::move(owned));
  if (Drawable* drawable = component.AsDrawable()) m_Drawables.push_back(drawable);
  component.m_Node = this;
  component.m_Steps = steps;
  if (IsDestroyed()) component.MarkDestroyed();
  component.OnAttach();
  if (!m_Building) Awaken({&component});
}

// Two passes, so that a component's OnEnable can count on the others having been created. Until
// the second pass m_Awake is false, and RefreshLive starts nothing.
void Node::Awaken(const std::vector<Component*>& components) {
  Scene& scene = Scene::Current();
  for (Component* component : components) {
    if (component->IsDestroyed()) continue;
    component->m_Created = true;
    scene.Enlist(*component);
    scene.Create(*component);
  }
  for (Component* component : components) {
    component->m_Awake = true;
    component->RefreshLive();
  }
}

void Node::Visit(const std::function<void(Node&)>& visit) {
  visit(*this);
  for (const auto& child : m_Children) child->Visit(visit);
}

std::vector<Component*> Node::ComponentsBelow() const {
  std::vector<Component*> components;
  const_cast<Node*>(this)->Visit([&](Node& node) {
    for (const auto& component : node.m_Components) components.push_back(component.get());
  });
  return components;
}

void Node::SetActive(bool active) {
  if (m_Active == active) return;
  m_Active = active;
  RefreshActive();
}

// The flags of the whole subtree change first, so every step that then runs sees the new state.
void Node::RefreshActive() {
  std::vector<Component*> affected;
  Visit([&](Node& node) {
    // Visit reaches a parent before its children, so the parent's flag is already the new one
    // here.
    const bool active = node.m_Active && (!node.m_Parent || node.m_Parent->m_ActiveInHierarchy);
    if (active == node.m_ActiveInHierarchy) return;
    node.m_ActiveInHierarchy = active;
    if (!active) node.StopRoutines();
    for (const auto& component : node.m_Components) {
      if (!active) component->StopRoutines();
      affected.push_back(component.get());
    }
  });
  for (Component* component : affected) component->RefreshLive();
}

// A second call does nothing, so a node lists itself once. A descendant destroyed earlier has its
// own entry before this one.
void Node::Destroy() {
  if (IsDestroyed()) return;
  Visit([](Node& node) {
    node.MarkDestroyed();
    for (const auto& component : node.m_Components) component->MarkDestroyed();
  });
  Scene::Current().m_Destroyed.emplace_back(this);
}

void Node::DestroyAfter(float seconds) {
  Timer::After(*this, seconds, [this] { Destroy(); });
}

}  // namespace engine
