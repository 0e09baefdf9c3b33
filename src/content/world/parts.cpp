/*
 * Adds small ready-made parts to a node under construction and returns each of them, so that the
 * caller can go on shaping it.
 */
#include "content/world/parts.h"

#include "engine/animation/clip_player.h"

namespace ringfall {

Node& AddFade(Node& parent, Vec2 base, float width, float length, Color color, int order) {
  Node& node = AddSprite(parent, "Fade", "fx/fade", order, base + Vec2{0, length / 2}, color);
  // The scale is the wanted size over the picture's own size in units. A negative length turns the
  // scale negative too, which flips the picture.
  const Vec2 size = node.Get<SpriteView>().sprite.Size() / Sprite::kPixelsPerUnit;
  node.SetLocalScale({width / size.x, length / size.y, 1});
  return node;
}

Node& AddRing(Node& parent, float radius, float thickness, Color color, int order) {
  Node& node = parent.AddChild("Ring");
  AddShape<Disc>(node, order, radius, color, thickness);
  return node;
}

Clip& AddOpeningClip(Node& node, float seconds) {
  auto& player = node.Add<ClipPlayer>();
  player.playOnEnable = true;
  return player.AddClip("Opening", seconds);
}

}  // namespace ringfall
