#pragma once

#include "foundation/common.h"
#include "foundation/platform/platform_component.h"

namespace ringfall {

// The application's entry. It starts the SDK and the play-time record, sets the log switch, keeps
// the sound quiet while the application is paused and tells the game when the language changes.
class QuonMainEntry : public Component {
 public:
  // The game's way to the SDK, once InitCustomComponents has run.
  static inline Handle<PlatformComponent> Platform;

  float OriginalMatchWidthOrHeight = 0;

  // The game manager calls this first thing, since it needs the SDK in its own creation step.
  static void InitCustomComponents();

  // Counts one tick of play time, wrapping after maxOLTime.
  void TimeRepeat();

  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static void OnLangChanges();

  static inline Handle<QuonMainEntry> mInstance;
  bool mIsInit = true;
  float currentOLTime = 0;
  float maxOLTime = 60;
};

}  // namespace ringfall
