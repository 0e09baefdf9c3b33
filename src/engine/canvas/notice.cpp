/*
 * Builds a small tree of nodes under the canvas: a cover that fills it, a plate on the cover, and
 * an edge, two texts and a captioned button on the plate. The helpers in the unnamed namespace add
 * a child with a sized rect, and words on such a child. The caller gets handles to the texts and
 * the button; what a press does is left to it.
 */
#include "engine/canvas/notice.h"

namespace engine {
namespace {

constexpr Color kBackdrop = Color::Rgb(0x0E1220);
constexpr Color kPlate = Color::Rgb(0x1A2034);
constexpr Color kEdge = Color::Rgb(0x6F8FD8);
constexpr Color kInk = Color::Rgb(0xE8ECF6);
constexpr Vec2 kPlateSize{1240, 640};
constexpr Vec2 kButtonSize{360, 120};
constexpr float kCorner = 28;
constexpr float kMargin = 80;

Node& AddPlace(Node& parent, const char* name, Vec2 size, Vec2 position) {
  Node& node = parent.AddChild(name);
  node.Add<UiRect>(size, position);
  return node;
}

Text& AddWords(Node& parent, const char* name, std::string words, float size, Vec2 box,
               Vec2 position) {
  return AddPlace(parent, name, box, position).Add<Text>(std::move(words), size, kInk);
}

}  // namespace

Notice AddNotice(Node& canvas, std::string title, std::string text, std::string caption) {
  Node& cover = canvas.AddChild("Notice");
  cover.Add<UiRect>().Fill();
  cover.Add<Image>(kBackdrop).blocksTouches = true;

  Node& plate = AddPlace(cover, "Plate", kPlateSize, {});
  plate.Add<Image>(kPlate, kCorner);
  AddPlace(plate, "Edge", kPlateSize, {}).Add<Image>(kEdge, kCorner, 3);

  const float width = kPlateSize.x - 2 * kMargin;
  // With centred anchors and pivots the plate's y runs from -320 to 320: the title takes 160 to
  // 260, the text -130 to 150, the button -260 to -140.
  const float top = kPlateSize.y / 2;
  Notice notice;
  notice.title = AddWords(plate, "Title", std::move(title), 60, {width, 100}, {0, top - 110});
  notice.title->weight = Font::Weight::Bold;
  notice.text = AddWords(plate, "Text", std::move(text), 40, {width, 280}, {0, 10});

  Node& button = AddPlace(plate, "Button", kButtonSize, {0, 60 - top + kButtonSize.y / 2});
  button.Add<Image>(kEdge, kButtonSize.y / 2).blocksTouches = true;
  notice.button = button.Add<Button>();
  notice.button->answersEscape = true;
  notice.button->Select();
  notice.caption = AddWords(button, "Caption", std::move(caption), 44, kButtonSize, {});
  notice.caption->weight = Font::Weight::Bold;
  notice.caption->color = kBackdrop;
  return notice;
}

}  // namespace engine
