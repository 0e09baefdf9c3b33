/*
 * Checks where rects end up and how text is broken, fitted and rebuilt. The rect tests change the
 * screen, a node or a parent and compare the results with positions worked out by hand in canvas
 * units. The text tests go from decoding bytes through breaking lines to the finished mesh.
 */
#include "engine/canvas/text_layout.h"
#include "engine/canvas/utf8.h"
#include "engine/canvas_fixture.h"
#include "engine/time/tweens.h"

namespace engine {
namespace {

using CanvasLayout = CanvasFixture;

TEST_F(CanvasLayout, CoversEveryScreenAndCarriesHiddenRectsAlong) {
  // 1080 units at this scale are 15 world units, the height that an interface camera shows.
  EXPECT_FLOAT_EQ(root->LocalScale().x, 1.f / 72);
  UiRect& form = AddRect(*root).Fill();
  UiRect& corner =
      AddRect(form.GetNode(), {100, 50}, {-10, -20}).SetAnchor({1, 1}).SetPivot({1, 1});
  form.GetNode().SetActive(false);

  // The canvas covers at least 1920 by 1080 units and grows in one direction: a 4:3 screen keeps
  // the width and gains height, a wider one keeps the height and gains width.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1024, 768}, {1920, 1440}}, {{2400, 1080}, {2400, 1080}}, {{1280, 720}, {1920, 1080}}};
  for (const auto& [screen, size] : cases) {
    SetScreenSize(screen);
    Frame();
    EXPECT_TRUE(Near(form.Size(), size));
    EXPECT_TRUE(Near(corner.BoundsIn(*root).max, size / 2 - Vec2{10, 20}));
    // The centre is 10 + 50 in from the right and 20 + 25 down from the top.
    EXPECT_TRUE(Near(corner.ScreenCenter(), screen - Vec2{60, 45} * Canvas::PixelsPerUnit()));
  }
}

TEST_F(CanvasLayout, HoldsWhileATemplateIsBuiltInAnyOrder) {
  root->Build("Form", [&](Node& form) {
    UiRect& bar = AddRect(form, {0, 40}, {0, 5}).SetAnchors({0, 0}, {1, 0});
    // The form has no rect yet, so there is nothing to stretch across and the width stays 0.
    EXPECT_TRUE(Near(bar.Size(), {0, 40}));
    form.Add<UiRect>().SetPivot({0, 1}).Fill(10);
    // The form now fills 1900 by 1060, with its lower edge at -530. The bar's centre is 5 above
    // that, at -525, and it reaches 20 to either side.
    EXPECT_TRUE(Near(bar.BoundsIn(*root).min, {-950, -545}));
    EXPECT_TRUE(Near(bar.BoundsIn(*root).max, {950, -505}));
  });
}

TEST_F(CanvasLayout, FollowsItsNode) {
  UiRect& rect = AddRect(*root, {100, 100}).SetAnchor({0, 0.5f});
  MoveLocalTo(rect.GetNode(), {-900, 30}, 0.1f);
  Frame(10);
  // The anchor is the canvas's left edge at -960, so a node at -900 reads as 60: moving the node
  // updates the rect.
  EXPECT_TRUE(Near(rect.AnchoredPosition(), {60, 30}));
  EXPECT_TRUE(rect.ContainsScreenPoint(OnScreen({-855, 75}), *camera));
  EXPECT_FALSE(rect.ContainsScreenPoint(OnScreen({-845, 75}), *camera));
  // At scale 0 the rect covers no area, and not even its own centre counts as inside.
  rect.GetNode().SetLocalScale(0);
  EXPECT_FALSE(rect.ContainsScreenPoint(OnScreen({-900, 30}), *camera));
}

TEST_F(CanvasLayout, StacksOnlyActiveChildren) {
  UiRect& column = AddRect(*root);
  column.GetNode().Add<StackLayout>(StackLayout::Direction::Down, 10).fitToChildren = true;
  AddRect(column.GetNode(), {50, 100});
  AddRect(column.GetNode(), {50, 100}).GetNode().SetActive(false);
  UiRect& last = AddRect(column.GetNode(), {50, 30}, {7, 0});
  Frame();
  // 100 + 10 + 30: the hidden child takes up neither its height nor a gap.
  EXPECT_FLOAT_EQ(column.Size().y, 140);
  // The column's top is at 70; 100 + 10 further down the last child begins at -40, and its centre
  // is 15 lower. Its own x is kept.
  EXPECT_TRUE(Near(last.AnchoredPosition(), {7, -55}));
}

TEST(TextWrapping, BreaksAtBlanksAndKeepsPunctuationWithItsWord) {
  // Four Chinese characters fit on a line. A comma may not begin one, so it takes the character
  // before it along; brackets stay with their content, and "100%" is not split. Blanks at a break
  // vanish, while an empty line is kept.
  const std::pair<const char*, const char*> cases[] = {
      {"MMM   MMM\n\nM M", "MMM|MMM||M M|"}, {"一二三四五六", "一二三四|五六|"},
      {"一二三四，五", "一二三|四，五|"},    {"一二三（四）", "一二三|（四）|"},
      {"一二三100%", "一二三|100%|"},
  };
  for (const auto& [text, expected] : cases) {
    const TextLayout layout = TextLayout::Fit(text, Font::Weight::Regular, 10, {45, 0}, true);
    std::string lines;
    for (const auto& line : layout.lines) lines += EncodeUtf8(line.characters) + "|";
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(layout.size, 10);
  }
}

TEST(Utf8, MalformedBytesSpoilOnlyThemselves) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé中😀")), "aé中😀");
  // The cut-off sequence before z costs one replacement per byte and leaves the z intact. The four
  // bad bytes after it give four more.
  EXPECT_EQ(DecodeUtf8("\xE4\xB8z\xFF\xC0\x80\xE4"), U"\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST_F(CanvasLayout, TextShrinksIntoItsRect) {
  UiRect& rect = AddRect(*root, {200, 70});
  Text& text = rect.GetNode().Add<Text>("OK", 60);
  // Text that fits keeps its full size.
  EXPECT_EQ(text.FittedSize(), 60);
  for (const char* words : {"Incomprehensibilities", "Many short words that need several lines",
                            "每次升级都会提高武器的伤害。", "broken \xFF\xE4\xB8 bytes"}) {
    text.SetText(words);
    EXPECT_LT(text.FittedSize(), 60);
    EXPECT_GT(text.FittedSize(), 12);
    // Without vertices the loop below would pass without checking anything.
    ASSERT_FALSE(text.CurrentMesh().vertices.empty());
    for (const MeshVertex& vertex : text.CurrentMesh().vertices) {
      // A quad has a thin clear margin around its glyph.
      ASSERT_TRUE((Bounds{{-108, -43}, {108, 43}}.Contains(vertex.position.XY()))) << words;
    }
  }
}

TEST_F(CanvasLayout, TextKeepsItsMeshUntilSomethingChanges) {
  struct Counter : MeshEffect {
    void ModifyMesh(Mesh&) override { ++rebuilds; }
    int rebuilds = 0;
  };
  UiRect& rect = AddRect(*root, {400, 100});
  Text& text = rect.GetNode().Add<Text>("12", 40);
  Counter& counter = rect.GetNode().Add<Counter>();
  // Asks for the mesh, which is when a rebuild happens, then returns the count and sets it back to
  // 0 for the next check.
  const auto rebuilds = [&] {
    text.CurrentMesh();
    return std::exchange(counter.rebuilds, 0);
  };
  EXPECT_EQ(rebuilds(), 1);
  // Setting the same text, or moving the rect without resizing it, must not cost a rebuild.
  text.SetText("12");
  rect.SetAnchoredPosition({5, 5});
  EXPECT_EQ(rebuilds(), 0);

  const std::function<void()> changes[] = {[&] { text.SetText("13"); }, [&] { text.size = 30; },
                                           [&] { text.color = kClear; },
                                           [&] { text.horizontal = Align::End; },
                                           [&] {
                                             rect.SetSizeDelta({300, 100});
                                           }};
  for (const auto& change : changes) {
    change();
    // Exactly one: 0 would leave an outdated mesh on show.
    EXPECT_EQ(rebuilds(), 1);
  }
}

}  // namespace
}  // namespace engine
