/*
 * Ties the scene, input, native messages and sound into one run, and holds the process-wide pieces
 * around it: the current application, the quit flag and the data folder. A frame fits the canvas,
 * then runs the scene with a callback that delivers input before messages, then updates the sound.
 * Signals only set a flag, which the loop running the frames has to poll through QuitRequested.
 */
#include "engine/host/application.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/host/native_bridge.h"
#include "engine/host/prefs.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

Application* current = nullptr;
// A handler may interrupt the program at any point, so it does no more than store to this type,
// which is written in one piece.
volatile std::sig_atomic_t quitRequested = 0;

void AskToQuit(int /*signal*/) { quitRequested = 1; }

// Empty unless the variable holds an absolute path.
std::filesystem::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : "";
}

std::filesystem::path HomeFolder() {
  if (auto home = FolderFromEnvironment("HOME"); !home.empty()) return home;
  // Without a usable HOME, the user database is asked, and the working directory is the last
  // resort.
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

}  // namespace

// The parameter has been moved from by the time the scene is built, so the seed is read from
// m_Settings, which is declared first.
Application::Application(ApplicationSettings settings)
    : m_Settings(std::move(settings)), m_Scene(m_Settings.seed) {
  Prefs::UseFolder(m_Settings.dataFolder);
  SetScreenSize(m_Settings.screenSize);
  current = this;
}

Application::~Application() {
  // The scene hears of the quit while Current() still works.
  m_Scene.NotifyQuit();
  current = nullptr;
}

Application& Application::Current() {
  if (!current) throw std::logic_error("no application is running");
  return *current;
}

const ApplicationSettings& Application::Settings() const { return m_Settings; }
Scene& Application::GetScene() { return m_Scene; }

void Application::RunFrame(float realSeconds) {
  // A paused window is still drawn, and may be resized.
  if (Canvas* canvas = Canvas::TryCurrent()) canvas->FitToScreen();
  if (m_Paused) return;
  m_Scene.RunFrame(realSeconds, [] {
    // Guarded on its own, so that an error thrown by input does not hold back the messages.
    Guarded(Input::Deliver);
    NativeBridge::DeliverMessages();
  });
  Audio::Update();
}

void Application::SetPaused(bool paused) {
  // A repeated call must not notify the scene twice.
  if (paused == m_Paused) return;
  m_Paused = paused;
  // The frame count shows whether any frame ran while the application was paused.
  Log::Info(fmt::format("The application {} after frame {}.", paused ? "pauses" : "resumes",
                        Clock::Frames()));
  // Fingers and keys go up before the scene hears of the pause, and an error there does not stop
  // the notice.
  if (paused) Guarded(Input::ReleaseAll);
  m_Scene.NotifyPause(paused);
}

bool Application::IsPaused() const { return m_Paused; }

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = AskToQuit;
  sigemptyset(&action.sa_mask);
  // A write in progress goes on rather than fail.
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitRequested() { return quitRequested != 0; }

std::string DefaultDataFolder(const std::string& name) {
  const std::filesystem::path chosen = FolderFromEnvironment("XDG_DATA_HOME");
  // With XDG_DATA_HOME unset or relative and HOME=/home/u, the name "game" gives
  // /home/u/.local/share/game.
  return (chosen.empty() ? HomeFolder() / ".local/share" : chosen) / name;
}

}  // namespace engine
