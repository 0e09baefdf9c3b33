#pragma once

#include <string>
#include <string_view>

#include "enemies/enemy_obj.h"
#include "engine/animation/state_machine.h"

namespace ringfall {

// The resource path of the record with this name.
std::string EnemyRecord(std::string_view name);

// What every regular enemy's template is built on: its body, the sparks and flash of a hit, and a
// state machine that pops it in, idles and dies. A template adds its own parts and attacks.
class EnemyRig {
 public:
  static constexpr std::string_view kIdle = "Idle";

  // Its collider is a circle that reaches its feet. Without gravity it passes through platforms.
  EnemyRig(EnemyObj& enemy, float radius, float gravityScale);

  // Adds a picture of assets/art/enemies; a higher `depth` is further in front.
  Node& AddPart(Node& parent, std::string name, std::string_view picture, int depth,
                Vec2 position = {});
  // The main picture, which the other parts are ordered around.
  Node& AddTorso(std::string_view picture);
  // A child of the enemy's own node, where the rules look for guns, that still shakes, pops and
  // flashes with the figure.
  Node& AddMount(std::string name, Vec2 position = {});
  // A light that is out until a clip fades it in to announce an attack.
  static Node& AddWarningLight(Node& parent, float diameter, Color color, Vec2 position = {});

  // The loop that it returns to. Every template adds one.
  Clip& AddIdle(float length);
  // A clip that the trigger of the same name starts, and that ends in the idle loop.
  Clip& AddAttack(std::string trigger, float length);
  // Makes the figure blink faster and faster up to `until`.
  void Blink(Clip& clip, float until);

  Node& root;
  // "SprHolder". The hits own its position.
  Node& figure;
  StateMachine& anim;

 private:
  int m_Order;
};

}  // namespace ringfall
