#pragma once

#include "engine/host/application.h"

namespace ringfall {

struct LaunchOptions {
  // Switches the log on and shows the debug form.
  bool debug = false;
};

// Fills the application's scene with the game. Throws an AssetError for a broken asset.
void LoadGame(engine::Application& application, const LaunchOptions& options);

}  // namespace ringfall
