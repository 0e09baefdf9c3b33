#pragma once

#include <string>
#include <string_view>

#include "content/look.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/controls.h"

// The parts that every form is made of, so that all of them look and answer alike. Lengths are in
// canvas units, and at least 1920 by 1080 of those are on screen.
namespace ringfall {

namespace Anchor {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

}  // namespace Anchor

namespace FontSize {

inline constexpr float kSmall = 30, kBody = 38, kButton = 46, kHeading = 60, kTitle = 88;

}  // namespace FontSize

// Where a rect's centre lies from an anchor of its parent, and its size.
struct Place {
  Vec2 position;
  Vec2 size;
  Vec2 anchor = Anchor::kCenter;
};

// Each of these adds one child with a rect.
Node& AddRect(Node& parent, std::string name, const Place& place);
// Covers its parent but for a margin.
Node& AddCover(Node& parent, std::string name, float margin = 0);
// A veil over the parent that takes every touch; a clear one only does the latter.
Image& AddVeil(Node& parent, float opacity = 0.75f);
// A dark rounded box with a lit edge, which is its child "Edge".
Image& AddPanel(Node& parent, std::string name, const Place& place,
                Color edge = Palette::kPanelEdge);
Image& AddIcon(Node& parent, std::string name, std::string_view picture, const Place& place,
               Color color = kWhite);
// An empty text for code to write.
Text& AddText(Node& parent, std::string name, const Place& place, float size,
              Color color = Palette::kText);
// The string table's text for `key`, in whichever language is selected.
Text& AddLabel(Node& parent, std::string key, const Place& place, float size,
               Color color = Palette::kText);
// Makes a text bold and outlined, as titles and banners are.
Text& AsTitle(Text& text);

enum class ButtonStyle {
  Primary,  // filled: what the player most likely wants
  Plain,
  Cancel,  // sounds like going back, and answers Escape
};

// The button's touch area is a little larger than `place`. Its caption is the child "Caption",
// left empty for code to write when `key` is; a picture goes to the caption's left.
Button& AddButton(Node& parent, std::string name, const Place& place, std::string key,
                  ButtonStyle style = ButtonStyle::Plain, std::string_view picture = {});
// Round, with a picture alone.
Button& AddIconButton(Node& parent, std::string name, const Place& place, std::string_view picture,
                      ButtonStyle style = ButtonStyle::Plain);
// Lets a node with a rect take touches, `margin` beyond its edges too.
void AddTouchArea(Node& node, float margin = 0);
// The mark for something new, hidden at first.
Image& AddRedDot(Node& parent, std::string name, Vec2 position, Vec2 anchor = Anchor::kTopRight);

// Each time `form` is shown it fades in and `body` pops up, in real time.
ClipPlayer& AddPopIn(Node& form, Node& body);

// For a frame step: fades a piece of the interface toward `faded` while what it would hide is
// behind it, and back again once it is not.
void GiveWay(Node& piece, bool behind, float faded);

}  // namespace ringfall
