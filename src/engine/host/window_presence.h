#pragma once

#include <SDL.h>

#include "engine/host/application.h"

namespace engine {

// Follows, from a window's events, whether the player has it before them: it is away while it is
// hidden (a window manager unmaps it for another workspace), minimised, without the focus, or sent
// to the background by the system. The application pauses while its window is away.
class WindowPresence {
 public:
  explicit WindowPresence(Application& application) : m_Application(application) {}

  // Pauses or resumes the application when the event changes whether the window is away.
  void Handle(const SDL_Event& event);
  bool Away() const { return m_Hidden || m_Minimised || m_Unfocused || m_InBackground; }

 private:
  void Follow(const SDL_Event& event);
  void FollowWindow(Uint8 change);

  Application& m_Application;
  bool m_Hidden = false, m_Minimised = false, m_Unfocused = false, m_InBackground = false;
};

}  // namespace engine
