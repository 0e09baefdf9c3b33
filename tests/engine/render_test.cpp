/*
 * Builds small scenes and checks how they are drawn, mostly by photographing them and reading the
 * pixels. RenderTest supplies the cameras; a test adds its nodes, calls Shoot, then reads one
 * colour with At or a channel's total with Ink. Both read the last picture taken, so a changed
 * node counts only after another Shoot. Tests about cost look instead at what BuildDrawList leaves
 * in the list or the sprite atlas, and the last ones of the atlas and the font ask those directly.
 */
#include "engine/core/asset_error.h"
#include "engine/host/screenshot.h"
#include "engine/render/atlas.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/scene_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};
constexpr float kScreenSide = 200;

class Sketch : public Drawable {
 public:
  explicit Sketch(std::function<void(Painter&)> draw) : m_Draw(std::move(draw)) {}
  void Draw(Painter& painter) override { m_Draw(painter); }

 private:
  std::function<void(Painter&)> m_Draw;
};

class SquareClipper : public Clipper {
 public:
  Bounds ClipBounds() const override { return {{-20, -20}, {20, 20}}; }
};

// Both cameras look at the origin and show one unit as one pixel, on black.
class RenderTest : public SceneTest {
 protected:
  RenderTest() {
    SetScreenSize({kScreenSide, kScreenSide});
    // From 100 units away, a view of 90 degrees reaches 100 * tan 45 = 100 units to either side of
    // the origin, which makes 200 units on 200 pixels. Distance and angle have to change together.
    AddNode({0, 0, -kScreenSide / 2}).Add<Camera>(Camera::Kind::World).fieldOfView = 90;
    interface.Add<Camera>(Camera::Kind::Interface).viewHeight = kScreenSide;
  }

  void Shoot() { m_Picture = Photograph(scene); }
  // As 0xRRGGBB.
  int At(int x, int y) const {
    // Coordinates start in the middle with y upwards, rows at the top. On a side of 200, (0, 0) is
    // column 100 of row 99, just right of and above the centre, and both coordinates go from -100
    // to 99.
    const int column = m_Picture.width / 2 + x, row = m_Picture.height / 2 - 1 - y;
    const uint8_t* pixel = &m_Picture.rgba[(row * m_Picture.width + column) * 4];
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }
  // How many pixels' worth of a channel (0 is red) the picture holds.
  float Ink(int channel = 0) const {
    float sum = 0;
    for (size_t i = channel; i < m_Picture.rgba.size(); i += 4) sum += m_Picture.rgba[i];
    return sum / 255;
  }

  Node& interface = AddNode();

 private:
  Pixels m_Picture;
};

// Dividing the ink by the alpha of 0.5 and the vertical scale of 0.8 gives back the area in local
// units: a disc of radius 30 has an area of 2827 and leaves about 1131 of ink.
TEST_F(RenderTest, ShapesCoverTheirOwnAreaExactlyOnce) {
  // Half clear, so that overlapping triangles would show as too much ink.
  const Color ink = kWhite.WithAlpha(0.5f);
  const Bounds box{{-40, -20}, {40, 20}};
  const std::vector<Vec2> notched{{0, 0}, {60, 0}, {60, 60}, {30, 10}, {0, 60}};
  const Dashes dashes{.enabled = true, .size = 20, .gap = 0.25f, .offset = -0.6f};
  const Painter::RibbonPoint ribbon[] = {{{0, 0}, 10, ink}, {{0, 0}, 10, ink}, {{60, 0}, 4, ink}};
  // A band lies half on either side of its line: a ring at 40 with width 10 covers pi * (45 * 45 -
  // 35 * 35) = pi * 800. A sweep of 9 exceeds a full turn and counts as one, a corner radius of 99
  // shrinks to 20, half the box's height, and a gap of 0.25 leaves 600 of the 800.
  const struct {
    const char* name;
    float area;
    std::function<void(Painter&)> draw;
  } cases[] = {
      {"disc", kPi * 900, [&](Painter& p) { p.DrawArc({}, 30, 0, 0, 2 * kPi, ink); }},
      {"reversed pie", 2.5f * 900, [&](Painter& p) { p.DrawArc({}, 30, 0, 6, 1, ink); }},
      {"ring", kPi * 800, [&](Painter& p) { p.DrawArc({}, 40, 10, 0, 9, ink); }},
      {"hair ring", kPi * 16, [&](Painter& p) { p.DrawArc({}, 40, 0.2f, 0, 9, ink); }},
      {"dashed ring", kPi * 600, [&](Painter& p) { p.DrawArc({}, 40, 10, 0, 9, ink, dashes); }},
      {"pill", 1600 + kPi * 400, [&](Painter& p) { p.DrawBox(box, 99, 0, ink); }},
      {"outline", 240 * 6, [&](Painter& p) { p.DrawBox(box, 0, 6, ink); }},
      {"concave", 2100, [&](Painter& p) { p.DrawPolygon(notched, ink); }},
      {"capsule", 600 + kPi * 25,
       [&](Painter& p) {
         p.DrawLine({}, {60, 0}, 10, ink);
       }},
      {"hairline", 16,
       [&](Painter& p) {
         p.DrawLine({}, {80, 0}, 0.2f, ink);
       }},
      {"dashes", 600,
       [&](Painter& p) {
         p.DrawLine({}, {0, 80}, 10, ink, false, dashes);
       }},
      {"ribbon, which is never squashed", 420 / 0.8f, [&](Painter& p) { p.DrawRibbon(ribbon); }},
      {"no sweep", 0, [&](Painter& p) { p.DrawArc({}, 30, 5, 1, 1, ink); }},
      {"no number", 0,
       [&](Painter& p) {
         p.DrawLine({}, {NAN, 0}, 5, ink, true, dashes);
       }},
  };
  for (const auto& [name, area, draw] : cases) {
    // The node sits off the pixel grid and its half turn about y shows the shapes from behind, so
    // triangles of either winding have to be drawn.
    Node& node = AddNode({0.3f, 0.6f});
    node.SetLocalRotation(Quat::FromEuler({0, 180, 25}));
    node.SetLocalScale({1, 0.8f, 0});
    node.Add<Sketch>(draw);
    Shoot();
    EXPECT_NEAR(Ink() / ink.a / 0.8f, area, area * 0.015f + 1) << name;
    node.Destroy();
  }
}

TEST_F(RenderTest, DrawsByOrderThenTreeWithTheInterfaceOnTop) {
  AddNode().Add<Rectangle>(Vec2(40, 40), kRed).order = 1;
  AddNode().Add<Rectangle>(Vec2(80, 80));
  // Twice as far from the camera, it shrinks to 60 pixels and still covers the nearer white one:
  // at equal order the later node wins, not the closer.
  AddNode({0, 0, 100}).Add<Rectangle>(Vec2(120, 120), kGreen);
  AddNode({0, 0, -150}).Add<Rectangle>(Vec2(500, 500)).order = 2;  // behind the camera
  interface.AddChild("First").Add<Rectangle>(Vec2(20, 20)).order = 9;
  // Among interface nodes the order has no say: Second lands on top because it comes later in the
  // tree.
  interface.AddChild("Second").Add<Rectangle>(Vec2(10, 10), kGreen).order = -9;
  Shoot();

  const std::pair<int, int> expected[] = {{0, 0x00FF00},  {8, 0xFFFFFF},  {15, 0xFF0000},
                                          {28, 0x00FF00}, {32, 0xFFFFFF}, {45, 0}};
  for (const auto& [x, color] : expected) EXPECT_EQ(At(x, 0), color) << x;
}

TEST_F(RenderTest, NestedClippersBoundOnlyWhatIsBelowThem) {
  Node& outer = interface.AddChild("Outer", {10, 30});
  outer.Add<SquareClipper>();
  Node& inner = outer.AddChild("Inner", {30, 0});
  inner.Add<SquareClipper>();
  inner.AddChild("Red").Add<Rectangle>(Vec2(500, 500), kRed);
  interface.AddChild("After", {-60, -60}).Add<Rectangle>(Vec2(10, 10), kGreen);
  Shoot();

  EXPECT_EQ(At(25, 45), 0xFF0000);
  // Outer leaves x from -10 to 30 and inner x from 20 to 60, both with y from 10 to 50. Only the
  // overlap, 10 wide and 40 high, may show red.
  EXPECT_EQ(Ink(), 10 * 40);
  EXPECT_EQ(At(-60, -60), 0x00FF00);
}

TEST_F(RenderTest, AppliesInheritedLooksMaterialsAndAddedLight) {
  // The looks are set on the parent while the child does the drawing, so the colours show what is
  // passed down. An opacity of 0.2 turns 255 into 51, or 0x33.
  const auto addBelow = [&](float x) -> Drawable& {
    return AddNode({x, 0}).AddChild("Child").Add<Rectangle>(Vec2(10, 10), kRed);
  };
  addBelow(-40).GetNode().Parent()->opacity = 0.2f;
  addBelow(-20).GetNode().Parent()->flash = 1;
  addBelow(0).GetNode().Parent()->SetActive(false);
  AddNode({20, 0}).Add<Disc>(5).material = Material::Load("Mats/Yellow");
  addBelow(40);
  AddNode({40, 0}).Add<Disc>(5, kGreen).additive = true;
  Shoot();

  const std::pair<int, int> expected[] = {
      {-40, 0x330000}, {-20, 0xFFFFFF}, {0, 0}, {20, 0xFFE900}, {40, 0xFFFF00}};
  for (const auto& [x, color] : expected) EXPECT_EQ(At(x, 0), color) << x;
}

TEST_F(RenderTest, CrowdsShareOneDrawCallAndUnseenThingsCostNothing) {
  const Sprite glow = Sprite::Load("fx/glow");
  const auto addCrowd = [&](Vec3 position) {
    for (int i = 0; i < 50; ++i) {
      AddNode(position).Add<SpriteView>(glow).additive = i % 2;
      AddNode(position).Add<Disc>(5).material = Material::Load("Mats/Blue");
    }
  };
  DrawList list;
  addCrowd({500, 0});
  BuildDrawList(scene, list);
  EXPECT_TRUE(list.vertices.empty());
  addCrowd({});
  BuildDrawList(scene, list);
  EXPECT_EQ(list.batches.size(), 1u);
}

TEST_F(RenderTest, StretchedSpritesStandUprightAndStaySolidToTheirEdge) {
  AddNode().Add<Sketch>([](Painter& painter) {
    painter.DrawSprite(Sprite::Load("fx/fade"), {{-90, -90}, {90, 90}}, kRed);
  });
  Shoot();
  // Red is the highest byte and the tint has no green or blue, so comparing whole colours compares
  // red.
  EXPECT_GT(At(0, -90), 0xF80000);
  EXPECT_LT(At(0, 89), 0x080000);
  EXPECT_EQ(At(-90, -50), At(0, -50));
  EXPECT_EQ(At(89, -50), At(0, -50));
  EXPECT_THROW(Sprite::Load("fx/absent"), AssetError);
}

TEST_F(RenderTest, RecoversWhenOneFrameOverflowsTheSpriteTexture) {
  AddNode().Add<Sketch>([](Painter& painter) {
    painter.DrawSprite(Sprite::Load("ui/pause"), {{-64, -64}, {64, 64}}, kRed);
  });
  Shoot();
  const float ink = Ink();

  AddNode()
      .Add<Sketch>([](Painter& painter) {
        // These are drawn in green, so Ink, which reads red, goes on measuring the first sprite
        // alone.
        for (const char* name : {"ui/play", "ui/home", "ui/shop", "ui/close", "ui/heart",
                                 "ui/skull", "ui/ball", "ui/settings", "ui/shield"}) {
          painter.DrawSprite(Sprite::Load(name), {{-500, -500}, {500, 500}}, kGreen);
        }
      })
      .additive = true;
  Shoot();
  EXPECT_LT(Atlas::Sprites().Detail(), 1);
  EXPECT_NEAR(Ink(), ink, ink * 0.03f);
}

TEST_F(RenderTest, AFullAtlasDropsWhatIsOutOfSightAndKeepsItsSize) {
  Atlas atlas(10);
  const int height = atlas.Height();
  const auto add = [&](int side) {
    return atlas.Add(side, side, [](int, int) { return PackedColor(); });
  };
  std::vector<Atlas::PictureRef> shown, passing;
  for (int frame = 0; frame < 600; ++frame) {
    atlas.BeginFrame();
    // Pictures asked for in every frame must survive, while those in passing are not asked for
    // again during the loop and may be dropped to make room.
    for (const auto& picture : shown) ASSERT_TRUE(atlas.Use(picture)) << frame;
    (frame % 100 == 0 ? shown : passing).push_back(add(5 + frame * 37 % 90));
  }
  EXPECT_EQ(atlas.Height(), height);
  EXPECT_FALSE(atlas.Use(passing.front()));

  std::vector<int> covered(Atlas::kWidth * height);
  for (const auto& picture : atlas.Pictures()) {
    const Atlas::Region& at = picture->region;
    ASSERT_LE(at.x + at.width, Atlas::kWidth);
    for (int i = 0; i < at.width * at.height; ++i) {
      // A texel counted before belongs to two pictures at once, and at() throws for a region that
      // reaches below the atlas.
      ASSERT_EQ(covered.at((at.y + i / at.width) * Atlas::kWidth + at.x + i % at.width)++, 0);
    }
  }
}

TEST_F(RenderTest, AZoomRasterisesOnlyTheSizeAtWhichItEnds) {
  SetScreenSize({1280, 720});
  float half = 40;
  AddNode().Add<Sketch>([&](Painter& painter) {
    painter.DrawSprite(Sprite::Load("ui/pause"), {{-half, -half}, {half, half}}, kRed);
  });
  DrawList list;
  const auto picturesAfter = [&](int frames) {
    for (int i = 0; i < frames; ++i) BuildDrawList(scene, list);
    return Atlas::Sprites().Pictures().size();
  };
  const size_t before = picturesAfter(1);
  // The sketch reads half by reference, so the sprite grows by a tenth per frame, from 40 to about
  // 94, without a new picture. Then half rests at about 104, and that size alone is added.
  for (; half < 100; half *= 1.1f) EXPECT_EQ(picturesAfter(1), before);
  EXPECT_EQ(picturesAfter(30), before + 1);
}

TEST_F(RenderTest, OutlineHasItsWidthAndShowsNoNeighbouringGlyph) {
  constexpr float kSize = 60, kWidth = 5;
  float growth = kWidth;
  Bounds stem;
  Drawable& letter = interface.Add<Sketch>([&](Painter& painter) {
    const Font::Glyph glyph = Font::Prepare('I', Font::Weight::Bold, kSize, true);
    for (char32_t neighbour : U"WM#@H") Font::Prepare(neighbour, Font::Weight::Bold, kSize);
    stem = {glyph.quad.min * kSize, glyph.quad.max * kSize};
    const float texels = glyph.uv.Size().x / stem.Size().x;
    Mesh mesh{Mesh::Texture::Glyphs};
    for (Vec2 side : {Vec2(-1, -1), {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}) {
      const Vec2 offset = stem.Size() * side / 2 + side * growth;
      mesh.vertices.push_back(
          {Vec3(offset), kRed, {glyph.uv.Center() + offset * texels, glyph.uv.min, glyph.uv.max}});
    }
    painter.DrawMesh(mesh);
  });
  Shoot();
  const float letterInk = Ink();
  const float height = stem.Size().y - 2.5f, perimeter = 2 * (height + letterInk / height);
  // The outline of a rectangle is a strip along each side and four quarter discs at the corners. A
  // stem of 10 by 40 would give 100 * 5 + pi * 25, about 579.
  const float outlineInk = perimeter * kWidth + kPi * kWidth * kWidth;

  // A copy, so that the colour and width set below do not change the material that Load returned.
  letter.material = std::make_shared<Material>(*Material::Load("Mats/TextOutline"));
  letter.material->colors["_OutlineColor"] = kGreen;
  letter.material->numbers["_OutlineWidth"] = kWidth;
  // At 70 the quad reaches far past the glyph's place in the atlas, where the neighbours prepared
  // above may lie, yet the ink has to stay the same.
  for (float each : {kWidth, 70.f}) {
    growth = each;
    Shoot();
    EXPECT_NEAR(Ink(0), letterInk, 2) << growth;
    EXPECT_NEAR(Ink(1), outlineInk, outlineInk * 0.05f) << growth;
  }
}

TEST(FontTest, MeasuresLatinAndChineseAlikeAtAnySize) {
  using Font::Weight;
  EXPECT_TRUE(Font::Has(U'胜'));
  EXPECT_FALSE(Font::Has(U'\U0001F600'));
  EXPECT_FLOAT_EQ(Font::Advance(U'胜', Weight::Bold), 1);
  EXPECT_EQ(Font::Prepare(' ', Weight::Regular, 20).quad.Size(), Vec2());

  const Font::Glyph small = Font::Prepare('g', Weight::Regular, 20);
  const Font::Glyph large = Font::Prepare('g', Weight::Regular, 200);
  EXPECT_EQ(small.advance, large.advance);
  EXPECT_LT(Distance(small.quad.Center(), large.quad.Center()), 0.03f);
  EXPECT_GE(large.uv.Size().y, large.quad.Size().y * 200);
}

}  // namespace
}  // namespace engine
