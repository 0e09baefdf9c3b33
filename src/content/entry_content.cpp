/*
 * Builds the entry node in one callback, which also hands `debug` to its Platform child.
 */
#include "content/entry_content.h"

#include "foundation/quon_main_entry.h"

namespace ringfall {

void AddGameEntry(Node& root, bool debug) {
  root.Build("GameEntry", [debug](Node& entry) {
    entry.Add<QuonMainEntry>();
    entry.AddChild("Platform").Add<PlatformComponent>().DesktopDebug = debug;
  });
}

}  // namespace ringfall
