/*
 * Gives the physics tests a small walled world, helpers to fill it and a component that counts
 * contacts and runs callbacks.
 */
#pragma once

#include <functional>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene_test.h"
#include "engine/time/clock.h"

namespace engine {

// Counts its node's contacts and runs what a test gives it.
struct Probe : Component {
  void OnStart() override { started = true; }
  void OnPhysicsStep() override {
    if (onStep) onStep();
  }
  void OnContact(Collider& other) override {
    // No contact may come before the component's start step.
    EXPECT_TRUE(started);
    // Counted before the callback, which can thus ask which contact this is, and the count stands
    // even if it throws.
    ++contacts;
    if (onContact) onContact(other);
  }
  void OnContactStay(Collider&) override { ++stays; }

  std::function<void()> onStep;
  std::function<void(Collider&)> onContact;
  bool started = false;
  int contacts = 0, stays = 0;
};

// A floor with its top at 0 between walls at -10 and 10, and a thin platform at 5 over -2..2.
class PhysicsTest : public SceneTest {
 protected:
  static constexpr float kRadius = 0.25f;

  PhysicsTest() {
    Physics::SetGravity(29.4f);
    // Only pairs of layers named here meet; a test that needs others adds them itself.
    Physics::LetLayersMeet("Actor", "Ground");
    Physics::LetLayersMeet("Actor", "Shot");
    AddOn("Ground", {0, -6}).Add<BoxCollider>(ColliderKind::Solid, Vec2{20, 12});
    for (float x : {-13.f, 13.f}) {
      // 6 wide around 13, so the inner faces are at -10 and 10; from -12 to 60 high, as deep as
      // the floor.
      AddOn("Ground", {x, 24}).Add<BoxCollider>(ColliderKind::Solid, Vec2{6, 72});
    }
    platform = &AddOn("Ground", {0, 4.95f}).Add<BoxCollider>(ColliderKind::OneWay, Vec2{4, 0.1f});
  }

  Node& AddOn(std::string_view layer, Vec2 position) {
    Node& node = AddNode(Vec3(position));
    node.SetLayer(layer);
    return node;
  }
  Body& AddActor(Vec2 position, float gravityScale = 1, bool round = true) {
    Node& node = AddOn("Actor", position);
    if (round) node.Add<CircleCollider>(ColliderKind::Solid, kRadius);
    // The side is twice kRadius, so square and round bodies rest at the same places.
    if (!round) node.Add<BoxCollider>(ColliderKind::Solid, Vec2{kRadius, kRadius} * 2);
    return node.Add<Body>(BodyType::Dynamic, gravityScale);
  }
  Collider& AddShot(Vec2 position) {
    return AddOn("Shot", position).Add<CircleCollider>(ColliderKind::Trigger, kRadius);
  }
  void RunSteps(int count) {
    // Frames exactly one physics step long, so that counts of steps are exact.
    for (int i = 0; i < count; ++i) scene.RunFrame(Clock::kPhysicsStep);
  }

  static Vec2 At(const Component& part) { return part.GetNode().Position().XY(); }
  static testing::AssertionResult IsAt(const Component& part, Vec2 place) {
    if (Distance(At(part), place) < 0.002f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << At(part).x << ", " << At(part).y;
  }

  Collider* platform;
};

}  // namespace engine
