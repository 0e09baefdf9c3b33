#pragma once

#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/input/input.h"

namespace engine {

// Turns a window's mouse, touch and key events into the engine's. The mouse is finger 0, and each
// touch takes the lowest free number after that.
class WindowInput {
 public:
  // The mouse's positions come in units of `windowSize`, which on a dense display is smaller than
  // `pixelSize`.
  std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize);

 private:
  std::optional<InputEvent> TranslateMouse(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize);
  std::optional<InputEvent> TranslateTouch(const SDL_TouchFingerEvent& touch, Vec2 pixelSize);
  std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& key);

  using TouchId = std::pair<SDL_TouchID, SDL_FingerID>;
  std::vector<std::optional<TouchId>> m_Touches;
  std::vector<SDL_Scancode> m_HeldKeys;
  bool m_MouseDown = false;
  bool m_KeyRepeating = false;
};

}  // namespace engine
