/*
 * Finds the platform component in the scene and carries out the application's start, pause and
 * quit steps. InitCustomComponents has to run before OnStart and OnApplicationQuit, since both use
 * Platform. It also registers the language handler, which passes the change on as the game's own
 * event.
 */
#include "foundation/quon_main_entry.h"

#include "engine/audio/audio.h"
#include "engine/host/locale.h"
#include "engine/scene/scene.h"
#include "foundation/util_base.h"

namespace ringfall {
namespace {

constexpr char kPlayTimeRecord[] = "APPTimeEvent";

}  // namespace

void QuonMainEntry::InitCustomComponents() {
  Platform = Scene::Current().Root().Find("GameEntry/Platform").Get<PlatformComponent>();
  // The facade owns the handler because the entry may not have had its creation step yet.
  Locale::OnChanged().Remove(*Platform);
  // Removing first keeps a repeated call from adding a second handler for the same component.
  Locale::OnChanged().Add(*Platform, OnLangChanges);
}

void QuonMainEntry::TimeRepeat() {
  // With a limit of 60 the count goes from 1 to 60 and then back to 0.
  if (++currentOLTime > maxOLTime) currentOLTime = 0;
}

void QuonMainEntry::OnCreate() {
  if (mInstance.IsAlive()) {
    GetNode().Destroy();
    return;
  }
  mInstance = this;
}

void QuonMainEntry::OnStart() {
  Platform->InitSdk(0);
  Platform->ResetRecTime(kPlayTimeRecord);
  Log::SetEnabled(Platform->IsopenDebug());
}

void QuonMainEntry::OnApplicationPause(bool paused) {
  Audio::SetPaused(paused);
  mIsInit = false;
}

void QuonMainEntry::OnApplicationQuit() {
  Locale::OnChanged().Remove(*Platform);
  Platform->OnRecTimeEvent(kPlayTimeRecord);
}

void QuonMainEntry::OnLangChanges() { UtilBase::ActionUtil::OnLangChanged(); }

}  // namespace ringfall
