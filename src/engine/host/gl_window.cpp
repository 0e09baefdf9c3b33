/*
 * Brings up SDL video, then a hidden window, then its OpenGL ES context, and throws at the first
 * of these that fails. The order matters: hints are read when SDL starts, and context attributes
 * when the window and context are made. Because the video system is the first member, it is shut
 * down last, after the context and window, also when the constructor throws halfway. The other
 * methods work on the finished window.
 */
#include "engine/host/gl_window.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/host/assets.h"
#include "engine/host/window_frame.h"

namespace engine {
namespace {

// Without a display, SDL falls back to one of these and does not complain.
bool IsInvisible(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// The reason comes from SDL_GetError, so call this right after the SDL call that failed, before
// another can replace the message.
[[noreturn]] void ThrowNoGl() {
  throw std::runtime_error(fmt::format(
      "OpenGL ES 3 is not available ({}). Install or update your graphics driver; on Debian, the "
      "packages libgl1-mesa-dri and libegl-mesa0.",
      SDL_GetError()));
}

void SetHints(GlWindow::Kind kind) {
  if (kind == GlWindow::Kind::Offscreen) {
    // Override priority beats an SDL_VIDEODRIVER set in the environment; a plain SDL_SetHint, as
    // used further down, gives way to it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads the events here, so a signal turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return;
  }
#ifdef __LINUX__
  // Looking for a Wayland that is not there prints a misleading error of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
#endif
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  // Keeps one touch or click from arriving twice, once as itself and once as an imitation of the
  // other device.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// The part of the first display that panels and docks leave free.
DesktopRect UsableArea() {
  SDL_Rect area{};
  // An empty area counts as a failure. The whole display is tried next, then a fixed size, so the
  // result always has a positive width and height.
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) {
    if (SDL_GetDisplayBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) area = {0, 0, 1280, 720};
  }
  return {area.x, area.y, area.w, area.h};
}

// Never gives less than 1 each way, so that callers can divide by the size, for an aspect ratio
// say.
Vec2 Measure(void (*getSize)(SDL_Window*, int*, int*), SDL_Window* window) {
  int width = 0, height = 0;
  getSize(window, &width, &height);
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  SetHints(kind);
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  if (kind == Kind::Offscreen) {
    if (!started) ThrowNoGl();
  } else if (!started || IsInvisible(SDL_GetCurrentVideoDriver())) {
    // A constructor that throws never gets its destructor run, so SDL is shut down by hand here.
    SDL_Quit();
    throw std::runtime_error(
        "there is no display to open a window on. Start the game from a graphical desktop, or "
        "set DISPLAY or WAYLAND_DISPLAY to a running one.");
  }
}

GlWindow::GlWindow(Kind kind, const std::string& title) : m_Video(kind) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  // Offscreen there is no display to ask about, so a 1 by 1 area stands in.
  const DesktopRect usable = kind == Kind::OnDisplay ? UsableArea() : DesktopRect{0, 0, 1, 1};
  const DesktopRect frame = FirstWindowFrame(usable);
  m_Window.reset(SDL_CreateWindow(
      title.c_str(), frame.x, frame.y, frame.width, frame.height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!m_Window) ThrowNoGl();
  m_Context.reset(SDL_GL_CreateContext(m_Window.get()));
  if (!m_Context) ThrowNoGl();

  // The swap interval belongs to the current context, so this has to follow SDL_GL_CreateContext,
  // which makes the new one current.
  if (kind == Kind::OnDisplay) {
    const DesktopRect least = SmallestWindow(usable);
    SDL_SetWindowMinimumSize(m_Window.get(), least.width, least.height);
    // Adaptive sync shows a late frame at once, where plain sync would halve the frame rate.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  }
}

void GlWindow::SetIcon(const std::string& assetFile) const {
  const std::string path = Assets::FullPath(assetFile);
  const Surface icon(IMG_Load(path.c_str()));
  if (!icon) throw AssetError(fmt::format("{}: {}", path, IMG_GetError()));
  SDL_SetWindowIcon(m_Window.get(), icon.get());
}

void GlWindow::TakeKeyboard() const {
  if (SDL_GetKeyboardFocus() != m_Window.get()) SDL_SetWindowInputFocus(m_Window.get());
}

Vec2 GlWindow::Size() const { return Measure(SDL_GetWindowSize, m_Window.get()); }
Vec2 GlWindow::PixelSize() const { return Measure(SDL_GL_GetDrawableSize, m_Window.get()); }

}  // namespace engine
