/*
 * Gives canvas tests a screen, an interface camera and a canvas, along with short calls to build
 * controls and to play input into them. The Add helpers nest: a button is a panel, and a panel is
 * a rect with an image. Positions go through OnScreen on their way to Input, so tests can use the
 * same units for layout and for fingers.
 */
#pragma once

#include "engine/canvas/controls.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene_test.h"

namespace engine {

// Returns an AssertionResult so that a failure prints the actual point, not just "false".
inline testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
  if (Distance(actual, expected) < 0.02f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}

// A canvas on a 1280 by 720 screen. Points are in canvas units from its centre; fingers and keys
// are posted, and take effect in the next Frame.
class CanvasFixture : public SceneTest {
 protected:
  using Key = InputEvent::KeyName;
  using Kind = InputEvent::Kind;

  CanvasFixture() {
    SetScreenSize({1280, 720});
    // Away from the origin, so code that mixes up world and canvas coordinates gives wrong results
    // here.
    camera = scene.Root().AddChild("Camera", {40, 7, -10}).Add<Camera>(Camera::Kind::Interface);
    root = camera->GetNode().AddChild("Canvas", {0, 0, 10});
    root->Add<Canvas>();
  }

  void Frame(int count = 1) {
    while (count-- > 0) scene.RunFrame(kFrame, Input::Deliver);
  }

  static UiRect& AddRect(Node& parent, Vec2 size = {}, Vec2 position = {}) {
    return parent.AddChild("Rect").Add<UiRect>(size, position);
  }
  static Node& AddPanel(Node& parent, Vec2 size = {200, 200}, Vec2 position = {}) {
    Node& node = AddRect(parent, size, position).GetNode();
    // This is what makes a panel stop a finger; a bare AddRect has no image.
    node.Add<Image>().blocksTouches = true;
    return node;
  }
  // Its clicks append `name` to `clicks`.
  Button& AddButton(Node& parent, char name, Vec2 position = {}, Vec2 size = {200, 200}) {
    Button& button = AddPanel(parent, size, position).Add<Button>();
    button.onClick.Add(button, [this, name] { clicks += name; });
    return button;
  }

  // This screen shows 1920 by 1080 units, so a unit is two thirds of a pixel: (300, 0) becomes
  // (840, 360).
  static Vec2 OnScreen(Vec2 point) { return ScreenSize() / 2 + point * Canvas::PixelsPerUnit(); }
  static void Down(Vec2 at, int finger = 0) {
    Input::Post({Kind::FingerDown, finger, OnScreen(at)});
  }
  static void Move(Vec2 to, int finger = 0) {
    Input::Post({Kind::FingerMove, finger, OnScreen(to)});
  }
  static void Up(Vec2 at, int finger = 0) { Input::Post({Kind::FingerUp, finger, OnScreen(at)}); }
  static void KeyDown(Key key) { Input::Post({.kind = Kind::KeyDown, .key = key}); }
  static void KeyUp(Key key) { Input::Post({.kind = Kind::KeyUp, .key = key}); }

  // These run a frame.
  void Tap(Vec2 at) { Down(at), Up(at), Frame(); }
  // Down and up arrive in the same frame, so a key must count even if it is no longer held when
  // the frame ends.
  void Strike(Key key) { KeyDown(key), KeyUp(key), Frame(); }

  Handle<Camera> camera;
  Handle<Node> root;
  std::string clicks;
};

}  // namespace engine
