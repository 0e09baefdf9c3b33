#pragma once

#include "enemies/enemy_obj.h"
#include "support/game_test.h"

namespace ringfall {

// The real game, with what the tests of rounds, zones, items and projectiles have in common.
class WorldTest : public GameTest {
 protected:
  // The heights of the centres of the player and of a small enemy that stand on the floor.
  static constexpr float kPlayerY = -1.3f, kEnemyY = -1.6f;

  template <class T>
  static std::vector<T*> All() {
    std::vector<T*> found = Scene::Current().Root().GetAllBelow<T>();
    std::erase_if(found, [](const T* one) { return one->IsDestroyed(); });
    return found;
  }

  template <class T>
  static Vec3 PlaceOf(const T& component) {
    return component->GetNode().Position();
  }

  static void PutPlayerAt(Vec3 position) { Player().GetNode().Place(position); }

  // Keeps the player on a node, even in mid-air, until the condition holds.
  bool RideUntil(Handle<Node> node, const std::function<bool()>& condition, float seconds) {
    return RunUntil(
        [&] {
          if (node) PutPlayerAt(node->Position());
          return condition();
        },
        seconds);
  }

  // An endless round in which enemies stand still and the player holds its fire.
  void StartStillRound(const RunEdit& edit = {}) {
    StartQuietRound(edit);
    PlayerCtrl::StopEns = true;
    Player().SetActGun(false);
  }

  static constexpr float kDummyHP = 100;
  // A walker on the floor that survives whatever a test does to it.
  Handle<EnemyObj> SpawnDummy(float x) {
    Handle<EnemyObj> enemy = Spawn("Enemy", {x, kEnemyY});
    RunFrames(1);
    enemy->SetCurHP(kDummyHP);
    return enemy;
  }

  // A wave that spawns nothing until a test gives it entries.
  template <class Wave>
  static std::shared_ptr<Wave> NewWave() {
    auto wave = std::make_shared<Wave>();
    wave->WaitTime = 1;
    return wave;
  }

  static bool IsOpen(const auto& form) { return form->GetNode().IsActive(); }
};

}  // namespace ringfall
