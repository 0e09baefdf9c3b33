#include "engine/host/window_presence.h"

namespace engine {

void WindowPresence::Handle(const SDL_Event& event) {
  Follow(event);
  m_Application.SetPaused(Away());
}

void WindowPresence::Follow(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT: return FollowWindow(event.window.event);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: m_InBackground = true; return;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND: m_InBackground = false; return;
    // Without a window manager the focus may never come back, but a press or a key shows that the
    // player is there.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
    case SDL_KEYDOWN: m_Unfocused = false; return;
  }
}

void WindowPresence::FollowWindow(Uint8 change) {
  switch (change) {
    case SDL_WINDOWEVENT_HIDDEN: m_Hidden = true; return;
    case SDL_WINDOWEVENT_SHOWN: m_Hidden = false; return;
    case SDL_WINDOWEVENT_MINIMIZED: m_Minimised = true; return;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: m_Minimised = false; return;
    case SDL_WINDOWEVENT_FOCUS_LOST: m_Unfocused = true; return;
    // A window with the focus is not minimised, whatever was said of it before. It cannot be
    // unmapped either, but then its showing again comes first.
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_Minimised = m_Unfocused = false; return;
  }
}

}  // namespace engine
