/*
 * Adds picture nodes; a glow is a sprite made additive and scaled to a wanted diameter.
 */
#include "content/look.h"

namespace ringfall {

Node& AddSprite(Node& parent, std::string name, std::string_view picture, int order, Vec2 position,
                Color color) {
  Node& node = parent.AddChild(std::move(name), Vec3(position));
  AddShape<SpriteView>(node, order, Sprite::Load(picture), color);
  return node;
}

Node& AddGlow(Node& parent, float diameter, Color color, int order, Vec2 position) {
  Node& node = AddSprite(parent, "Glow", "fx/glow", order, position, color);
  auto& view = node.Get<SpriteView>();
  view.additive = true;
  // Divides by the picture's width in units. At 100 pixels per unit, a 256 pixel picture is 2.56
  // wide, so a diameter of 5.12 gives scale 2.
  node.SetLocalScale(diameter * Sprite::kPixelsPerUnit / view.sprite.Size().x);
  return node;
}

}  // namespace ringfall
