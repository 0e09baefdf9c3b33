#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/notice.h"
#include "engine/core/asset_error.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/gl_window.h"
#include "engine/host/locale.h"
#include "engine/host/prefs.h"
#include "engine/host/window_input.h"
#include "engine/host/window_presence.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kPausedRepaintMilliseconds = 500;

double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

std::vector<std::string> SystemLanguages() {
  std::vector<std::string> languages;
  const std::unique_ptr<SDL_Locale, SdlDeleter<SDL_free>> locales(SDL_GetPreferredLocales());
  for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
    std::string& language = languages.emplace_back(locale->language);
    if (locale->country) language.append("-").append(locale->country);
  }
  return languages;
}

// Only while a field has the keyboard: otherwise an input method would swallow A, S and D, and a
// phone would show its keys.
void AllowTyping(bool allowed) {
  if (allowed == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  allowed ? SDL_StartTextInput() : SDL_StopTextInput();
}

// An error in a callback normally ends only that callback. This passes the log on and notices the
// ones that must end the run: those about a broken asset.
class AssetErrorWatch : public LogHandler {
 public:
  AssetErrorWatch() : m_Next(Log::Handler()) { Log::SetHandler(this); }
  ~AssetErrorWatch() override { Log::SetHandler(&m_Next); }

  bool SawOne() const { return m_SawOne; }

  void Write(LogLevel level, std::string_view line, const Object* context) override {
    m_Next.Write(level, line, context);
  }
  void WriteException(const std::exception& error, const Object* context) override {
    m_SawOne |= dynamic_cast<const AssetError*>(&error) != nullptr;
    m_Next.WriteException(error, context);
  }

 private:
  LogHandler& m_Next;
  bool m_SawOne = false;
};

// Feeds an application a window's events and the real time, and shows its frames there.
class WindowLoop {
 public:
  WindowLoop(const GlWindow& window, Application& application)
      : m_Window(window), m_Application(application), m_Pacer(application.targetFrameRate, Now()) {
    m_Renderer.WarmUp();
  }

  // Runs and draws one frame. Returns false once the player or the system has asked to quit.
  bool Turn() {
    Wait();
    if (QuitRequested()) return false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return false;
      Handle(event);
    }
    SetScreenSize(m_Window.PixelSize());
    m_Application.RunFrame(m_Pacer.BeginFrame(Now()));
    AllowTyping(InputField::Focused() != nullptr);
    BuildDrawList(m_Application.GetScene(), m_DrawList);
    m_Renderer.Draw(m_DrawList);
    m_Window.Present();
    return true;
  }

 private:
  void Wait() {
    std::this_thread::sleep_for(Seconds(m_Pacer.WaitFrom(Now())));
    if (m_Application.IsPaused()) SDL_WaitEventTimeout(nullptr, kPausedRepaintMilliseconds);
    // Starting the beat afresh keeps a pause out of the frame that follows it.
    if (m_Application.IsPaused() || m_FrameRate != m_Application.targetFrameRate) {
      m_FrameRate = m_Application.targetFrameRate;
      m_Pacer = FramePacer(m_FrameRate, Now());
    }
  }

  void Handle(const SDL_Event& event) {
    const bool wasPaused = m_Application.IsPaused();
    m_Presence.Handle(event);
    // Without a window manager nobody gives the keyboard back after the window was hidden: a
    // press on the window shows that the player wants it, keys included.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) m_Window.TakeKeyboard();
    // Whatever is held now may be let go where we cannot see it.
    if (m_Application.IsPaused() && !wasPaused) m_Input = {};
    const auto input = m_Input.Translate(event, m_Window.Size(), m_Window.PixelSize());
    if (input && !m_Application.IsPaused()) Input::Post(*input);
  }

  const GlWindow& m_Window;
  Application& m_Application;
  WindowPresence m_Presence{m_Application};
  WindowInput m_Input;
  Renderer m_Renderer;
  DrawList m_DrawList;
  FramePacer m_Pacer;
  // The rate that the pacer was last set to.
  int m_FrameRate = 0;
};

// A second copy on the same saves would silently undo the first one's progress, and a player who
// starts it from a launcher sees no log: so it says why in its window, in the system's language,
// and does not start. Its button, closing the window or a signal to quit ends it. The system's
// own message box would do, but for the fonts it lacks and the button it labels in English.
void RefuseSecondCopy(const GlWindow& window, Application& application) {
  const ApplicationSettings& settings = application.Settings();
  const NoticeKeys& keys = settings.secondCopy;
  Locale::Select(Locale::SystemPreference());
  const auto say = [&](const std::string& key) {
    return Locale::Lookup(keys.table, key, {settings.name, settings.dataFolder});
  };
  const std::string title = say(keys.title);
  const std::string text = say(keys.text);
  fmt::print(stderr, "{}\n{}\n", title, text);
  window.SetTitle(title);

  bool taken = false;
  application.GetScene().Load([&](Node& root) {
    Node& camera = root.AddChild("Camera", {0, 0, -10});
    camera.Add<Camera>(Camera::Kind::Interface);
    Node& canvas = camera.AddChild("Canvas", {0, 0, 10});
    canvas.Add<Canvas>();
    const Notice notice = AddNotice(canvas, title, text, say(keys.button));
    notice.button->onClick.Add(*notice.button, [&taken] { taken = true; });
  });
  WindowLoop loop(window, application);
  window.Show();
  while (!taken && loop.Turn()) continue;
}

}  // namespace

int RunInWindow(ApplicationSettings settings, const std::function<void(Application&)>& load) {
  CatchQuitSignals();
  const AssetErrorWatch assetErrors;
  bool refused = false;
  const bool ran = Guarded([&] {
    const GlWindow window(GlWindow::Kind::OnDisplay, settings.name);
    if (!settings.iconFile.empty()) window.SetIcon(settings.iconFile);
    settings.screenSize = window.PixelSize();

    Application application(std::move(settings));
    Locale::SetSystemLanguages(SystemLanguages());
    if (!Prefs::IsSaving()) {
      refused = true;
      RefuseSecondCopy(window, application);
      return;
    }
    Audio::OpenDevice();
    load(application);

    WindowLoop loop(window, application);
    window.Show();
    while (!assetErrors.SawOne() && loop.Turn()) continue;
  });
  if (assetErrors.SawOne()) {
    Log::Alert(LogLevel::Info, "Mend that asset, or build or install the game again.");
  }
  return ran && !refused && !assetErrors.SawOne() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace engine
