#pragma once

#include <string>

#include "engine/canvas/controls.h"

namespace engine {

// A plate over the whole canvas that tells the player one thing, with one button to take it in,
// which Enter and Escape press too: for a program that cannot go on.
struct Notice {
  Handle<Text> title, text, caption;
  Handle<Button> button;
};

Notice AddNotice(Node& canvas, std::string title, std::string text, std::string caption);

}  // namespace engine
