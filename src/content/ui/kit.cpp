/*
 * Assembles the interface's common parts from nodes, rects and images. AddRect and AddCover make
 * the node for nearly every other part: one places a rect by an anchor, the other fills the
 * parent. Both kinds of button go through AddButtonBody, which gives them their look, touch area,
 * sound and feedback before a caption or picture is laid on top. Most functions return what they
 * added, so that the caller can adjust it afterwards. GiveWay stands apart, since it builds
 * nothing and is meant to be called on every frame.
 */
#include "content/ui/kit.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "ui/widgets/button_feedback.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/text_outline.h"

namespace ringfall {
namespace {

constexpr float kPanelCorner = 28;
constexpr float kEdgeWidth = 3;
// The least height a button's touch area may have. Taller buttons still get kTouchMargin around
// them.
constexpr float kSmallestTouch = 120;
constexpr float kTouchMargin = 10;

// An outline that sheds light in its own colour, whoever changes that later. Only thin bands are
// drawn, since wide translucent areas are slow without a graphics card.
class NeonEdge : public Image {
 public:
  NeonEdge(Color color, float corner) : Image(color, corner, kEdgeWidth) {}

  // Four bands, each 3 units wide, lie around the box and grow fainter outward, so the light ends
  // 12 units beyond it. They take the colour at the time of drawing, and the line itself is drawn
  // last, on top.
  void Draw(Painter& painter) override {
    constexpr float kBand = 3;
    const Bounds box = Rect().LocalBounds();
    // A corner can't be rounder than half the shorter side: 28 on a box 40 high becomes 20. Adding
    // the reach to it below keeps the bands parallel to the edge.
    const float corner = std::min({cornerRadius, box.Size().x / 2, box.Size().y / 2});
    float reach = 0;
    for (const float strength : {0.26f, 0.15f, 0.08f, 0.035f}) {
      reach += kBand;
      painter.DrawBox({box.min - Vec2{reach, reach}, box.max + Vec2{reach, reach}}, corner + reach,
                      kBand, color.WithAlpha(color.a * strength));
    }
    Image::Draw(painter);
  }
};

// Dark on the bright fill of a primary button, light on the dark fill of the others.
Color InkOf(ButtonStyle style) {
  return style == ButtonStyle::Primary ? Palette::kNavy : Palette::kText;
}

Button& AddButtonBody(Node& parent, std::string name, const Place& place, ButtonStyle style) {
  // Half the height makes the ends round, and a square place becomes a circle.
  const float corner = place.size.y / 2;
  Node& node = AddRect(parent, std::move(name), place);
  if (style == ButtonStyle::Primary) {
    node.Add<Image>(Palette::kBlue, corner);
    AddCover(node, "Edge").Add<NeonEdge>(Lerp(Palette::kBlue, kWhite, 0.45f), corner);
  } else if (style == ButtonStyle::Plain) {
    node.Add<Image>(Lerp(Palette::kPanel, Palette::kBlue, 0.1f).WithAlpha(0.94f), corner);
    AddCover(node, "Edge").Add<NeonEdge>(Palette::kBlue, corner);
  } else {
    node.Add<Image>(Lerp(Palette::kPanel, Palette::kFaintText, 0.1f).WithAlpha(0.94f), corner);
    AddCover(node, "Edge").Add<Image>(Palette::kFaintText, corner, kEdgeWidth);
  }
  // A button 96 high gets a margin of 12, which makes 120. One 130 high would need none, but gets
  // 10. The width grows by the same margin, whatever it is.
  AddTouchArea(node, std::max(kTouchMargin, (kSmallestTouch - place.size.y) / 2));

  auto& button = node.Add<Button>();
  button.answersEscape = style == ButtonStyle::Cancel;
  node.Add<BtnSound>().IsCancle = style == ButtonStyle::Cancel;
  node.Add<TouchBtn>();
  return button;
}

}  // namespace

Node& AddRect(Node& parent, std::string name, const Place& place) {
  Node& node = parent.AddChild(std::move(name));
  // UiRect takes the size first, while Place lists the position first.
  node.Add<UiRect>(place.size, place.position).SetAnchor(place.anchor);
  return node;
}

Node& AddCover(Node& parent, std::string name, float margin) {
  Node& node = parent.AddChild(std::move(name));
  // A positive margin leaves a border inside the parent, and a negative one reaches beyond it, as
  // AddTouchArea needs.
  node.Add<UiRect>().Fill(margin);
  return node;
}

Image& AddVeil(Node& parent, float opacity) {
  auto& veil = AddCover(parent, "Veil").Add<Image>(Palette::kNavy.WithAlpha(opacity));
  veil.blocksTouches = true;
  return veil;
}

Image& AddPanel(Node& parent, std::string name, const Place& place, Color edge) {
  Node& node = AddRect(parent, std::move(name), place);
  auto& panel = node.Add<Image>(Palette::kPanel.WithAlpha(0.96f), kPanelCorner);
  AddCover(node, "Edge").Add<NeonEdge>(edge, kPanelCorner);
  // This is the box's own image. Its edge has to be reached through the child.
  return panel;
}

Image& AddIcon(Node& parent, std::string name, std::string_view picture, const Place& place,
               Color color) {
  return AddRect(parent, std::move(name), place).Add<Image>(Sprite::Load(picture), color);
}

Text& AddText(Node& parent, std::string name, const Place& place, float size, Color color) {
  return AddRect(parent, std::move(name), place).Add<Text>("", size, color);
}

Text& AddLabel(Node& parent, std::string key, const Place& place, float size, Color color) {
  // The key also names the node. It is copied here, since the next line moves it away.
  Text& text = AddText(parent, key, place, size, color);
  text.GetNode().Add<LocalizedText>(std::move(key));
  return text;
}

Text& AsTitle(Text& text) {
  text.weight = Font::Weight::Bold;
  auto& outline = text.GetNode().Add<TextOutline>();
  outline.OutlineColor = Palette::kNavy;
  // Chosen from the size at the time of the call, so the size must be set before: 68 gets an
  // outline of 5, and 30 gets 3. A later change of size leaves the outline as it is.
  outline.OutlineWidth = text.size >= FontSize::kHeading ? 5 : 3;
  return text;
}

Button& AddButton(Node& parent, std::string name, const Place& place, std::string key,
                  ButtonStyle style, std::string_view picture) {
  Button& button = AddButtonBody(parent, std::move(name), place, style);
  Node& node = button.GetNode();
  const float height = place.size.y;
  const float indent = picture.empty() ? 0 : height * 0.55f;
  if (!picture.empty()) {
    const Place icon{{height * 0.62f, 0}, Vec2{height, height} * 0.52f, Anchor::kLeft};
    AddIcon(node, "Icon", picture, icon, InkOf(style));
  }
  // The caption gives up the picture's share on the left and is shifted by half of it. On a button
  // of 400 by 100 the picture spans 36 to 88 and the caption 90 to 365; without a picture the
  // caption spans 35 to 365.
  const Place room{{indent / 2, 0}, place.size - Vec2{height * 0.7f + indent, height * 0.2f}};
  Text& caption = AddText(node, "Caption", room, FontSize::kButton, InkOf(style));
  caption.weight = Font::Weight::Bold;
  caption.wrap = false;
  if (!key.empty()) caption.GetNode().Add<LocalizedText>(std::move(key));
  return button;
}

Button& AddIconButton(Node& parent, std::string name, const Place& place, std::string_view picture,
                      ButtonStyle style) {
  Button& button = AddButtonBody(parent, std::move(name), place, style);
  AddIcon(button.GetNode(), "Icon", picture, {{}, place.size * 0.54f}, InkOf(style));
  return button;
}

void AddTouchArea(Node& node, float margin) {
  // A clear image is enough to catch touches. It lies on a child, so the node's own rect and looks
  // stay as they are.
  AddCover(node, "TouchArea", -margin).Add<Image>(kClear).blocksTouches = true;
}

Image& AddRedDot(Node& parent, std::string name, Vec2 position, Vec2 anchor) {
  constexpr float kSize = 30;
  Node& node = AddRect(parent, std::move(name), {position, {kSize, kSize}, anchor});
  auto& dot = node.Add<Image>(Palette::kRed, kSize / 2);
  AddCover(node, "Edge").Add<Image>(Palette::kText, kSize / 2, kEdgeWidth);
  // To show the mark, activate the node of the returned image; its edge is a child and appears
  // with it.
  node.SetActive(false);
  return dot;
}

ClipPlayer& AddPopIn(Node& form, Node& body) {
  constexpr float kSeconds = 0.25f;
  auto& player = form.Add<ClipPlayer>();
  player.playOnEnable = true;
  // Lets the form open even while game time stands still.
  player.realTime = true;
  player.AddClip("Open", kSeconds)
      .Fade(form, {{0, 0}, {kSeconds * 0.6f, 1, Ease::OutQuad}})
      .Scale(body, {{0, 0.9f}, {kSeconds, 1, Ease::OutBack}});
  return player;
}

// Moves the opacity by one step, so it has to be called once per frame for a piece; a second call
// would double the speed. From 1 to 0.25 takes an eighth of a second. The clamp holds in both
// directions, so an opacity that other code set below `faded` is lifted to it at once.
void GiveWay(Node& piece, bool behind, float faded) {
  constexpr float kSpeed = 6;  // of opacity, each second
  // Real time, so that pieces also fade while the game is stopped.
  const float step = kSpeed * Clock::RealDelta();
  piece.opacity = std::clamp(behind ? piece.opacity - step : piece.opacity + step, faded, 1.f);
}

}  // namespace ringfall
