#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/scene.h"

namespace engine {

// Texts of a string table (engine/host/locale.h), by their keys.
struct NoticeKeys {
  std::string table;
  std::string title, text, button;
};

struct ApplicationSettings {
  std::string name;
  uint64_t seed = 1;
  // Where preferences are kept; empty keeps them in memory.
  std::string dataFolder;
  // In pixels. A window sets it from its own size, which it takes from the display.
  Vec2 screenSize{1280, 720};
  // The window's icon: a picture in the assets folder.
  std::string iconFile;
  // What a second copy on the same saves tells the player before it gives up, in the system's
  // language. The title and the text are filled with the name ({0}) and the save folder ({1}).
  NoticeKeys secondCopy;
};

// One run of a program: a scene with its input, storage and sound. It needs no window; time and
// input are handed in, so the same seed and input give the same run. Destroying it quits the run.
class Application {
 public:
  explicit Application(ApplicationSettings settings);
  ~Application();

  static Application& Current();
  const ApplicationSettings& Settings() const;
  Scene& GetScene();

  // Delivers posted input and native messages, and runs one frame of the scene. Does nothing
  // while the application is paused.
  void RunFrame(float realSeconds);
  // Pausing releases every finger and key.
  void SetPaused(bool paused);
  bool IsPaused() const;

  int targetFrameRate = 60;

  // Draws the scene as it is now into a PNG file. It needs no display; throws when it fails.
  void SaveScreenshot(const std::string& file);

 private:
  ApplicationSettings m_Settings;
  Scene m_Scene;
  bool m_Paused = false;
};

// Opens a window and the sound device, calls `load` to fill the scene, and runs frames until the
// window is closed. Returns the process's exit status, having said what to do about any failure.
int RunInWindow(ApplicationSettings settings, const std::function<void(Application&)>& load);

// From then on SIGTERM, SIGINT and SIGHUP (a closed terminal, a logout) ask the program to quit
// rather than end it at once, so that the loop that runs frames quits as it always does, and the
// scene hears of it. RunInWindow catches them itself, since the window's own handling would turn
// only the first two into a close of the window.
void CatchQuitSignals();
// Whether one of those signals has come since CatchQuitSignals.
bool QuitRequested();

// $XDG_DATA_HOME/<name>, or its usual default.
std::string DefaultDataFolder(const std::string& name);

}  // namespace engine
