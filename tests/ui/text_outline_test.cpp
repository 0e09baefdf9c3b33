/*
 * Checks what an outline does to the text on its own node, whose mesh and material it changes.
 * AddOutlined builds a node with a two-glyph text and an outline, and TextOf gets back to the text
 * to read the result. The mesh tests compare vertices before and after, while the material test
 * compares pointers to see which outlines share.
 */
#include "ui/widgets/text_outline.h"

#include "engine/canvas_fixture.h"

namespace ringfall {
namespace {

class TextOutlineTest : public CanvasFixture {
 protected:
  TextOutline& AddOutlined(int width) {
    return root
        ->Build("Title",
                [&](Node& node) {
                  node.Add<UiRect>(Vec2{400, 100});
                  node.Add<Text>("A中", 60);
                  node.Add<TextOutline>().OutlineWidth = width;
                })
        .Get<TextOutline>();
  }
  static Text& TextOf(TextOutline& outline) { return outline.GetNode().Get<Text>(); }
};

TEST_F(TextOutlineTest, EnlargesEachQuadAroundItsGlyph) {
  Text &without = TextOf(AddOutlined(0)), &with = TextOf(AddOutlined(3));
  without.material = with.material;  // so that both use the same glyphs
  const Mesh &plain = without.CurrentMesh(), &outlined = with.CurrentMesh();
  ASSERT_EQ(outlined.vertices.size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    const MeshVertex &before = plain.vertices[i], &after = outlined.vertices[i];
    // Each glyph has six vertices of its own, and i / 6 * 6 rounds down to its first: for i = 8
    // that is 6, with the opposite corner at 8.
    const MeshVertex &topLeft = plain.vertices[i / 6 * 6],
                     &opposite = plain.vertices[i / 6 * 6 + 2];
    const Vec2 span = (opposite.position - topLeft.position).XY();
    const Vec2 uvSpan = opposite.uv[0] - topLeft.uv[0];
    const Vec2 shift{before.position.x == topLeft.position.x ? -3.f : 3.f,
                     before.position.y == topLeft.position.y ? 3.f : -3.f};
    EXPECT_TRUE(Near((after.position - before.position).XY(), shift));
    // Converted from texture to canvas units, the uv must move as far as the corner does, or the
    // glyph would be stretched.
    const Vec2 uvShift = after.uv[0] - before.uv[0];
    EXPECT_TRUE(Near(uvShift * Vec2{span.x / uvSpan.x, span.y / uvSpan.y}, shift));
    // The bounds in uv[1] and uv[2] must hold the glyph's old corner but not the moved one.
    EXPECT_TRUE((Bounds{after.uv[1], after.uv[2]}.Contains(before.uv[0])));
    EXPECT_FALSE((Bounds{after.uv[1], after.uv[2]}.Contains(after.uv[0])));
  }
}

TEST_F(TextOutlineTest, LeavesTrianglesWithoutAreaAndStrayVerticesAlone) {
  // Two equal points with a third, then three on one line, then a single vertex that completes no
  // triangle.
  const Vec3 points[] = {{1, 1}, {1, 1}, {5, 1}, {0, 0}, {0, 2}, {0, 9}, {4, 4}};
  Mesh mesh;
  for (const Vec3 point : points) mesh.vertices.push_back({point});
  AddOutlined(3).ModifyMesh(mesh);
  for (size_t i = 0; i < std::size(points); ++i) {
    EXPECT_EQ(mesh.vertices[i].position, points[i]);
    EXPECT_EQ(mesh.vertices[i].uv[0], Vec2{});
  }
}

TEST_F(TextOutlineTest, SharesOneMaterialForEachColourAndWidth) {
  TextOutline& outline = AddOutlined(2);
  const MaterialRef white = TextOf(outline).material;
  EXPECT_EQ(TextOf(AddOutlined(2)).material, white);
  EXPECT_EQ(TextOf(AddOutlined(4)).material->numbers["_OutlineWidth"], 4);
  EXPECT_EQ(TextOf(AddOutlined(0)).material, nullptr);
  outline.SetEnabled(false);
  EXPECT_EQ(TextOf(outline).material, nullptr);
  outline.SetEnabled(true);
  EXPECT_EQ(TextOf(outline).material, white);

  // The second outline of width 2 still uses the white material, so a new colour must bring
  // another material instead of recolouring the shared one.
  outline.ChangeColor("FF0000");
  EXPECT_EQ(TextOf(outline).material->colors["_OutlineColor"], Color(1, 0, 0));
  EXPECT_EQ(white->colors["_OutlineColor"], kWhite);
}

}  // namespace
}  // namespace ringfall
