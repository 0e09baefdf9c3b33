#include "app/launch.h"

#include "content/content.h"

namespace ringfall {

void LoadGame(Application& application, const LaunchOptions& options) {
  // Quiet until the entry component has asked the platform about the debug flag.
  Log::SetEnabled(options.debug);
  application.GetScene().Load([&](Node& root) { BuildGameScene(root, options.debug); });
}

}  // namespace ringfall
