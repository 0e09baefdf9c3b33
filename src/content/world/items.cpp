/*
 * Builds the pickups that lie in the arena, three sizes of experience item and a healing one, and
 * registers them as templates. All of them come from one builder, which puts the trigger circle,
 * the sprite and the item component on a single node. The registrations differ in picture, radius,
 * draw order and, for experience, in worth.
 */
#include "battle/pickups/items.h"

#include "battle/progression/const.h"
#include "content/content.h"
#include "content/look.h"
#include "content/world/arena_plan.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace ringfall {
namespace {

// One node with one sprite, and nothing that runs while it lies there.
template <class Item>
Item& BuildItem(Node& node, std::string_view picture, float radius, int order) {
  constexpr float kHover = 0.12f;
  node.SetLayer(Const::ColLayer::ExpItem);
  node.Add<CircleCollider>(ColliderKind::Trigger, radius);
  AddShape<SpriteView>(node, Order::kItem + order, Sprite::Load(picture));
  Item& item = node.Add<Item>();
  item.restHeight = radius + kHover;
  // Keeps the item's rim and its hover gap off the floor and both walls: a radius of 0.16 gives
  // 0.28.
  const float reach = Arena::kHalfWidth - item.restHeight;
  item.restArea = {{-reach, Arena::kFloorTop + item.restHeight}, {reach, Arena::kWallTop}};
  return item;
}

}  // namespace

void RegisterItemTemplates() {
  Template::Register("Prefab/Items/ExpItem", [](Node& node) {
    BuildItem<ExpItem>(node, "items/exp_small", 0.16f, 2).expNum = 1;
  });
  Template::Register("Prefab/Items/MidExpItem", [](Node& node) {
    BuildItem<ExpItem>(node, "items/exp_mid", 0.22f, 1).expNum = 5;
  });
  Template::Register("Prefab/Items/BigExpItem", [](Node& node) {
    BuildItem<ExpItem>(node, "items/exp_big", 0.28f, 0).expNum = 10;
  });
  Template::Register("Prefab/Items/Healitem",
                     [](Node& node) { BuildItem<HealItem>(node, "items/heal", 0.3f, 3); });
}

}  // namespace ringfall
