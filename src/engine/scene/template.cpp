/*
 * Keeps the recipes in one map for the whole program and turns them into nodes. Load returns a
 * small value pointing at a map entry, and Instantiate passes that entry's recipe to Node::Build,
 * under the scene's root or a given parent.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/core/asset_error.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

auto& Registry() {
  // Made on first use, so registration works even during static initialization. The transparent
  // comparison lets find take a string_view.
  static std::map<std::string, Node::Builder, std::less<>> registry;
  return registry;
}

}  // namespace

void Template::Register(std::string path, Node::Builder build) {
  Registry()[std::move(path)] = std::move(build);
}

Template Template::Load(std::string_view path) {
  const auto entry = Registry().find(path);
  if (entry == Registry().end()) throw AssetError("there is no template " + std::string(path));
  Template found;
  // Map entries do not move when others are added, so the pointer stays valid. Registering the
  // path again changes the recipe behind it.
  found.m_Entry = &*entry;
  return found;
}

std::vector<std::string> Template::AllPaths() {
  std::vector<std::string> paths;
  for (const auto& [path, build] : Registry()) paths.push_back(path);
  return paths;
}

const Template::Entry& Template::GetEntry() const {
  if (!m_Entry) throw std::logic_error("used a template that was never loaded");
  return *m_Entry;
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
std::string Template::NodeName() const { return Path().substr(Path().rfind('/') + 1); }

Node& Template::Instantiate(Vec3 position, const Quat& rotation) const {
  return Scene::Current().Root().Build(NodeName(), [&](Node& node) {
    // The pose is set before the recipe runs, so the recipe can read or change it.
    node.SetLocalPosition(position);
    node.SetLocalRotation(rotation);
    GetEntry().second(node);
  });
}

Node& Template::Instantiate(Node& parent) const {
  return parent.Build(NodeName(), GetEntry().second);
}

}  // namespace engine
