/*
 * Turns SDL mouse, touch and key events into the engine's own input events, or into nothing when
 * an event adds no news. Translate picks the handler by event type; mouse and touch both end in
 * FingerEvent, which yields pixels with y pointing up. The held mouse button, touch slots, held
 * keys and repeat flag carry over between calls, so events must be passed in the order they
 * arrive.
 */
#include "engine/host/window_input.h"

#include <algorithm>

namespace engine {
namespace {

using Kind = InputEvent::Kind;
using KeyName = InputEvent::KeyName;

// Touches are numbered from one above this, so the mouse never shares a number with a finger.
constexpr int kMouseFinger = 0;

// Keys go by their place, so A, S and D lie side by side in every layout.
KeyName NameOf(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT: return KeyName::Left;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT: return KeyName::Right;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN: return KeyName::Down;
    case SDL_SCANCODE_SPACE: return KeyName::Jump;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return KeyName::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyName::Enter;
    case SDL_SCANCODE_BACKSPACE: return KeyName::Backspace;
    default: return KeyName::None;
  }
}

// `share` is the way across and down the window, from 0 to 1.
InputEvent FingerEvent(Kind kind, int finger, Vec2 share, Vec2 pixelSize) {
  // SDL measures y downwards, hence the flip: a share of (0.25, 0.25) in 800 by 600 pixels gives
  // (200, 450).
  return {kind, finger, {share.x * pixelSize.x, (1 - share.y) * pixelSize.y}};
}

}  // namespace

std::optional<InputEvent> WindowInput::Translate(const SDL_Event& event, Vec2 windowSize,
                                                 Vec2 pixelSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return TranslateMouse(event, windowSize, pixelSize);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return TranslateTouch(event.tfinger, pixelSize);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      // Text that follows an auto-repeated key press is dropped, so holding a key types its
      // character once.
      if (m_KeyRepeating) return std::nullopt;
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    default: return std::nullopt;
  }
}

std::optional<InputEvent> WindowInput::TranslateMouse(const SDL_Event& event, Vec2 windowSize,
                                                      Vec2 pixelSize) {
  const auto at = [&](Kind kind, int x, int y) {
    return FingerEvent(kind, kMouseFinger, {x / windowSize.x, y / windowSize.y}, pixelSize);
  };
  if (event.type == SDL_MOUSEMOTION) {
    // SDL can mimic a mouse from touches; those events are skipped, as the touch itself is
    // translated. Movement counts only while the left button is held.
    if (event.motion.which == SDL_TOUCH_MOUSEID || !m_MouseDown) return std::nullopt;
    return at(Kind::FingerMove, event.motion.x, event.motion.y);
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return std::nullopt;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // A second press without a release, or a release without a press, changes nothing and is not
  // reported.
  if (std::exchange(m_MouseDown, down) == down) return std::nullopt;
  return at(down ? Kind::FingerDown : Kind::FingerUp, button.x, button.y);
}

std::optional<InputEvent> WindowInput::TranslateTouch(const SDL_TouchFingerEvent& touch,
                                                      Vec2 pixelSize) {
  if (touch.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
  const std::optional<TouchId> id = TouchId(touch.touchId, touch.fingerId);
  auto slot = std::ranges::find(m_Touches, id);
  Kind kind = Kind::FingerMove;
  if (slot == m_Touches.end()) {
    if (touch.type != SDL_FINGERDOWN) return std::nullopt;
    // The lowest free slot is reused. With fingers 1 and 2 down, lifting the first and touching
    // again gives 1 once more, while the other stays 2.
    slot = std::find(m_Touches.begin(), m_Touches.end(), std::nullopt);
    if (slot == m_Touches.end()) slot = m_Touches.emplace(slot);
    *slot = id;
    kind = Kind::FingerDown;
  } else if (touch.type == SDL_FINGERUP) {
    slot->reset();
    kind = Kind::FingerUp;
  }
  const int finger = kMouseFinger + 1 + static_cast<int>(slot - m_Touches.begin());
  return FingerEvent(kind, finger, {touch.x, touch.y}, pixelSize);
}

std::optional<InputEvent> WindowInput::TranslateKey(const SDL_KeyboardEvent& key) {
  // Set before the early return below, since Translate consults it for the text event that
  // follows, even for keys without a name.
  m_KeyRepeating = key.repeat;
  const KeyName name = NameOf(key.keysym.scancode);
  if (key.repeat || name == KeyName::None) return std::nullopt;

  // Two keys with one meaning count as held until both are up.
  const auto held = [&] { return std::ranges::count(m_HeldKeys, name, NameOf) > 0; };
  const bool wasHeld = held();
  // Erasing first keeps each key in the list at most once.
  std::erase(m_HeldKeys, key.keysym.scancode);
  if (key.type == SDL_KEYDOWN) m_HeldKeys.push_back(key.keysym.scancode);
  // With A held, pressing Left changes nothing, nor does then releasing A; only releasing Left as
  // well gives KeyUp.
  if (held() == wasHeld) return std::nullopt;
  return InputEvent{.kind = wasHeld ? Kind::KeyUp : Kind::KeyDown, .key = name};
}

}  // namespace engine
