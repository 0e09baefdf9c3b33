#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/scene.h"

namespace engine {

// What the on-screen controls write and the game reads through Input.
struct NamedInputs : Service {
  static NamedInputs& Current() { return Scene::Current().GetService<NamedInputs>(); }

  std::map<std::string, float, std::less<>> axes;
  // The buttons that went down in this frame.
  std::set<std::string, std::less<>> pressed;
};

}  // namespace engine
