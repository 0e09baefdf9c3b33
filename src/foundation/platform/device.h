#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene.h"

namespace ringfall {

// What the game runs on. A desktop keeps the defaults; a phone's start-up code fills this in.
struct Device : engine::Service {
  enum class Runtime { Desktop, Android, IPhone };

  static Device& Current() { return engine::Scene::Current().GetService<Device>(); }

  Runtime runtime = Runtime::Desktop;
  std::string model;
  // Signs the local player in to the system's game service and reports whether that worked.
  std::function<void(std::function<void(bool)>)> authenticate;
};

}  // namespace ringfall
