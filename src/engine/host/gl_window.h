#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

// Owns something of SDL's, which `Free` frees.
template <auto Free>
struct SdlDeleter {
  void operator()(auto* resource) const { Free(resource); }
};
using Surface = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;

// SDL's video system, with one window whose OpenGL ES 3 context is current. The window starts
// hidden; on a display it is sized and placed to fit the display's usable area. When it cannot be
// had, the constructor throws an error that tells the player what to do.
class GlWindow {
 public:
  enum class Kind {
    OnDisplay,
    Offscreen,  // needs no display, and can never be seen
  };

  GlWindow(Kind kind, const std::string& title);

  void SetIcon(const std::string& assetFile) const;
  void SetTitle(const std::string& title) const {
    SDL_SetWindowTitle(m_Window.get(), title.c_str());
  }
  void Show() const { SDL_ShowWindow(m_Window.get()); }
  void Present() const { SDL_GL_SwapWindow(m_Window.get()); }
  // Takes the keyboard, unless the window already has it.
  void TakeKeyboard() const;

  // In the desktop's units, of which each may be several pixels.
  Vec2 Size() const;
  Vec2 PixelSize() const;

 private:
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  Video m_Video;
  std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>> m_Window;
  std::unique_ptr<void, SdlDeleter<SDL_GL_DeleteContext>> m_Context;
};

}  // namespace engine
