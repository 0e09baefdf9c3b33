#pragma once

#include "engine/host/application.h"
#include "foundation/util_base.h"

namespace ringfall {

struct LaunchOptions {
  // Switches the log on and shows the debug form.
  bool debug = false;
};

// What a second copy on the same saves says, from the game's string table.
inline const engine::NoticeKeys kSecondCopyNotice{
    UtilBase::LangUtil::kTable, "AlreadyRunningTitleKEY", "AlreadyRunningKEY", "OkKEY"};

// Fills the application's scene with the game. Throws an AssetError for a broken asset.
void LoadGame(engine::Application& application, const LaunchOptions& options);

}  // namespace ringfall
