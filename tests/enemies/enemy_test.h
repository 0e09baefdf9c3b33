#pragma once

#include <algorithm>
#include <vector>

#include "enemies/enemy_blt_ctrl.h"
#include "enemies/enemy_obj.h"
#include "support/game_test.h"

namespace ringfall {

// A quiet round with a player who does not shoot.
class EnemyTest : public GameTest {
 protected:
  // Where the centre of a small enemy is when it stands on the floor.
  static constexpr float kOnFloor = -1.6f;

  void SetUp() override {
    StartQuietRound();
    Player().SetActGun(false);
  }

  // Spawns an enemy and lets it start.
  Handle<EnemyObj> Add(const std::string& name, Vec3 position) {
    const Handle<EnemyObj> enemy = Spawn(name, position);
    RunFrames(1);
    return enemy;
  }
  // Holds the player at a place, where nothing can touch them.
  static void Perch(Vec3 position) {
    Player().GetNode().Get<Body>().SetSimulated(false);
    Player().GetNode().Place(position);
  }
  void JumpIntoBall() {
    PressKey(KeyName::Jump);
    ASSERT_TRUE(RunUntil([] { return Player().IsBalling(); }, 1));
  }

  static void Shoot(EnemyObj& enemy, float dmg, float hitBack = 0) {
    enemy.HitByBullet(kRight, enemy.Position(), BulletData(dmg, hitBack, 0, 0, false));
  }
  static void Kill(EnemyObj& enemy) { Shoot(enemy, enemy.CurHP()); }

  // The live objects made from the template with this name.
  static std::vector<Node*> Named(std::string_view name) {
    std::vector<Node*> nodes;
    for (const auto& node : Scene::Current().Root().Children()) {
      if (node->Name() == name && !node->IsDestroyed()) nodes.push_back(node.get());
    }
    return nodes;
  }
  static int Count(std::string_view name) { return static_cast<int>(Named(name).size()); }

  // Waits for the next enemy shot to be fired.
  Handle<EnemyBltCtrl> NextShot(float seconds) {
    Game().ClearEnemyBullet();
    RunUntil([] { return !Game().AllEnemyBullet.empty(); }, seconds);
    return Game().AllEnemyBullet.empty() ? nullptr : Game().AllEnemyBullet.front();
  }
};

}  // namespace ringfall
