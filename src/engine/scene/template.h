#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// A recipe for a tree of nodes, found by its resource path. The recipe is a function that adds
// children and components to the node it is given; their creation steps run once it returns.
class Template {
 public:
  Template() = default;

  // Registering a path again replaces its recipe.
  static void Register(std::string path, Node::Builder build);
  // Throws an AssetError when nothing is registered under `path`.
  static Template Load(std::string_view path);
  static std::vector<std::string> AllPaths();

  explicit operator bool() const { return m_Entry != nullptr; }
  bool operator==(const Template&) const = default;
  const std::string& Path() const { return GetEntry().first; }

  // The new node is named after the last part of the path.
  Node& Instantiate(Vec3 position, const Quat& rotation = {}) const;
  Node& Instantiate(Node& parent) const;

 private:
  using Entry = std::pair<const std::string, Node::Builder>;
  const Entry& GetEntry() const;
  std::string NodeName() const;

  const Entry* m_Entry = nullptr;
};

}  // namespace engine
