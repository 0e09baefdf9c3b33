/*
 * Checks which contacts are reported, to whom and in what order, and what overlap and ray queries
 * find. Contact tests put a Probe on a node, run physics steps and compare its counts; its
 * callback may also destroy, create or throw in the middle of a step. Query tests change colliders
 * and ask at once, mostly without a step between, so answers have to follow the present state.
 * Results are compared in order, with the collider that joined the world first coming first.
 */
#include <stdexcept>
#include <tuple>

#include "engine/physics_test.h"

namespace engine {
namespace {

using ContactTest = PhysicsTest;
using QueryTest = PhysicsTest;

TEST_F(ContactTest, OneEntryPerOverlap) {
  Body& body = AddActor({5, kRadius});
  Node& node = body.GetNode();
  Probe& actor = node.Add<Probe>();
  Probe& shot = AddShot({5, 0.4f}).GetNode().Add<Probe>();
  RunSteps(3);
  body.Halt();
  node.Get<CircleCollider>().SetRadius(0.3f);
  RunSteps(3);
  // Of six steps of overlap the first is the contact and the other five are stays. Neither halting
  // the body nor changing the radius begins a new contact.
  EXPECT_EQ(std::tuple(actor.contacts, actor.stays, shot.contacts), std::tuple(1, 5, 1));

  node.SetActive(false);
  // Leaving the world ends the overlap, so coming back counts as a new contact even in the same
  // place.
  node.SetActive(true);
  RunSteps(1);
  EXPECT_EQ(shot.contacts, 2);
  for (float x : {7.f, 5.f}) node.Place({x, 0.3f}), RunSteps(1);
  EXPECT_EQ(shot.contacts, 3);
}

TEST_F(ContactTest, NoneToOrAboutWhatWentEarlierInTheStep) {
  const std::function<void(Collider&)> removals[] = {
      [](Collider& c) { c.GetNode().Destroy(); }, [](Collider& c) { c.SetEnabled(false); },
      [](Collider& c) { c.GetNode().SetActive(false); }};
  float y = 10;
  for (const auto& remove : removals) {
    // Each round is 2 higher, out of reach of what the last one left.
    y += 2;
    Probe& first = AddActor({5, y}, 0).GetNode().Add<Probe>();
    Probe& second = AddActor({5, y}, 0).GetNode().Add<Probe>();
    // Both actors overlap the shot in the same step. Once the first has removed it, neither the
    // second actor nor the shot itself may be told.
    first.onContact = remove;
    AddShot({5, y}).GetNode().Add<Probe>().onContact = [](Collider&) { ADD_FAILURE(); };
    RunSteps(2);
    EXPECT_EQ(std::pair(first.contacts, second.contacts), std::pair(1, 0));
  }
}

TEST_F(ContactTest, CallbacksMayCreateDestroyAndThrow) {
  Probe& probe = AddActor({5, 8}, 0).GetNode().Add<Probe>();
  probe.onContact = [&](Collider& shot) {
    shot.GetNode().Destroy();
    // Each contact destroys one shot and leaves two, so five steps give 1 + 2 + 4 + 8 + 16 = 31.
    // The throw comes last, so that the first contact has already made its two.
    for (int i = 0; i < 2; ++i) AddShot({5, 8}), AddActor({-5, 8}), probe.GetNode().Add<Probe>();
    if (probe.contacts == 1) throw std::runtime_error("first contact");
  };
  AddShot({5, 8});
  RunSteps(5);
  EXPECT_EQ(probe.contacts, 31);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(ContactTest, BodyStandsOnAChildAndFeelsWithItsOwnTrigger) {
  Physics::LetLayersMeet("Shot", "Shot");
  Node& hero = scene.Root().Build("Hero", [](Node& node) {
    node.SetLayer("Shot");
    node.SetPosition({5, 3});
    node.Add<CircleCollider>(ColliderKind::Trigger, 0.5f);
    node.Add<Body>();
    Node& foot = node.AddChild("Foot", {0, -0.5f});
    foot.SetLayer("Actor");
    foot.Add<CircleCollider>(ColliderKind::Solid, 0.2f);
  });
  Probe& probe = hero.Add<Probe>();
  RunSeconds(1);
  // The foot hangs 0.5 below the hero and has a radius of 0.2, so the hero rests at 0.7 although
  // its own collider is a trigger.
  EXPECT_TRUE(IsAt(probe, {5, 0.7f}));
  EXPECT_EQ(probe.contacts, 0);
  AddShot({5, 1.2f});
  // This shot is about 0.67 away, within the 0.75 at which the two circles touch, so only the
  // ignored pair keeps it silent. The next trigger is silent because its layer does not meet Shot.
  Physics::IgnorePair(hero.Get<Collider>(), AddShot({5.6f, 1}), true);
  AddOn("Default", {5, 1}).Add<CircleCollider>(ColliderKind::Trigger, 1.f);
  RunSteps(2);
  EXPECT_EQ(probe.contacts, 1);
}

TEST_F(ContactTest, FallingTriggerReportsTheFloorAndPassesIt) {
  Node& grenade = AddActor({5, 3}).GetNode();
  grenade.Get<Collider>().SetKind(ColliderKind::Trigger);
  Probe& probe = grenade.Add<Probe>();
  RunSeconds(0.7f);
  EXPECT_EQ(probe.contacts, 1);
  // By now it is near -4, still inside the floor, which reaches down to -12; hence a single
  // contact.
  EXPECT_LT(At(probe).y, -1);
}

TEST_F(ContactTest, BeamFollowsAMirroredScaledTurningParent) {
  Node& gun = AddNode({0, 20});
  Node& beam = gun.AddChild("Beam");
  beam.SetLayer("Shot");
  beam.Add<BoxCollider>(ColliderKind::Trigger, Vec2{4, 0.2f}, Vec2{2, 0});
  Probe& target = AddActor({-5, 15}, 0).GetNode().Add<Probe>();
  Probe& beside = AddActor({-5, 18}, 0).GetNode().Add<Probe>();
  gun.SetLocalRotation(Quat::AboutZ(45));
  // The target lies about 7.07 from the gun, opposite to the beam's unmirrored direction. In turn
  // the beam points the wrong way, reaches only 4, has no height and has no size at all.
  for (const Vec3 scale : {Vec3{2, 1, 1}, Vec3{-1, 1, 1}, Vec3{-2, 0, 1}, Vec3{}}) {
    gun.SetLocalScale(scale);
    RunSteps(1);
  }
  EXPECT_EQ(target.contacts, 0);
  gun.SetLocalScale({-2, 1, 1});
  RunSteps(1);
  // With x scaled by -2 the beam reaches 8 and hits. The other actor lies inside the beam's
  // upright bounding box but about 2.1 off its line, so a test of boxes alone would wrongly report
  // it.
  EXPECT_EQ(std::pair(target.contacts, beside.contacts), std::pair(1, 0));
}

TEST_F(ContactTest, CrowdGetsExactlyItsOverlapsOldestFirst) {
  const auto anywhere = [] {
    const float x = Random().Range(-4.f, 4.f);
    return Vec2{x, Random().Range(10.f, 14.f)};
  };
  std::vector<Collider*> shots;
  for (int i = 0; i < 150; ++i) shots.push_back(&AddShot(anywhere()));
  std::vector<std::pair<Collider*, Node*>> expected, reported;
  for (int i = 0; i < 150; ++i) {
    Node* actor = &AddActor(anywhere(), 0).GetNode();
    actor->Add<Probe>().onContact = [&, actor](Collider& c) { reported.emplace_back(&c, actor); };
  }
  for (Collider* shot : shots) {
    for (Body* body : scene.Root().GetAllBelow<Body>()) {
      // The plain check of every pair is the measure for the engine's answer, in order too: by
      // shot, then by actor. Without gravity nobody moves from the places compared here.
      if (Distance(At(*shot), At(*body)) < 2 * kRadius)
        expected.emplace_back(shot, &body->GetNode());
    }
  }
  // The second step must not report any pair again.
  RunSteps(2);
  EXPECT_GT(expected.size(), 100u);
  EXPECT_EQ(reported, expected);
}

TEST_F(QueryTest, SeesWhatIsThereNow) {
  const LayerMask shots = Layers({"Shot"});
  Collider &moved = AddShot({0, 20}), &gone = AddShot({5, 8}), &off = AddShot({5, 8});
  Collider& kept = AddShot({6, 8});
  // About 1.41 from 5, 8, just beyond the circle's 1 plus the shot's 0.25.
  AddShot({6, 9});
  AddActor({5, 8});
  RunSteps(1);
  moved.GetNode().SetPosition({5, 8});
  gone.GetNode().Destroy();
  off.SetEnabled(false);
  EXPECT_EQ(Physics::OverlapCircleAll({5, 8}, 1, shots), (std::vector{&moved, &kept}));
  EXPECT_EQ(Physics::OverlapBox({6, 8}, {0.1f, 0.1f}, shots), &kept);
  EXPECT_EQ(Physics::OverlapCircle({0, 20}, 1, shots), nullptr);
  EXPECT_EQ(Physics::OverlapBox({2.3f, 5}, {0.7f, 0.1f}, Layers({"Ground"})), platform);
  // The second argument is the full size: half of 0.1 below 5.06 is 5.01, just above the
  // platform's top at 5.
  EXPECT_EQ(Physics::OverlapBox({0, 5.06f}, {0.7f, 0.1f}, Layers({"Ground"})), nullptr);
}

// Leaving the world leaves a gap in its lists; what comes back is last, and the gaps close, even
// with many at once, without disturbing the order of the rest.
TEST_F(QueryTest, WhatLeavesAndComesBackIsLastWithTheRestInOrder) {
  const LayerMask shots = Layers({"Shot"});
  std::vector<Collider*> all;
  for (int i = 0; i < 12; ++i) all.push_back(&AddShot({5, 8}));
  const auto found = [&] { return Physics::OverlapCircleAll({5, 8}, 1, shots); };
  RunSteps(1);
  // With 0, 3, 6 and 9 off and 4 destroyed, seven of the twelve are left.
  for (int i = 0; i < 12; i += 3) all[i]->SetEnabled(false);
  all[4]->GetNode().Destroy();
  std::vector<Collider*> expected;
  for (int i : {1, 2, 5, 7, 8, 10, 11}) expected.push_back(all[i]);
  EXPECT_EQ(found(), expected);

  // Enough leave that the gaps are most of the list, and then close as one comes back.
  for (int i : {1, 2, 5, 7, 8}) all[i]->SetEnabled(false);
  all[3]->SetEnabled(true);
  EXPECT_EQ(found(), (std::vector{all[10], all[11], all[3]}));
  RunSteps(1);
  all[0]->SetEnabled(true);
  EXPECT_EQ(found(), (std::vector{all[10], all[11], all[3], all[0]}));
}

TEST_F(QueryTest, RayFindsTheNearest) {
  const LayerMask all = Layers({"Ground", "Shot"});
  AddShot({5, 3});
  // The rays meet the platform from above, the floor when starting below the platform, and the top
  // of the shot at 3 + 0.25. One that starts inside the floor hits at its own origin.
  const std::pair<Vec2, float> cases[] = {{{0, 8}, 5}, {{0, 4}, 0}, {{5, 8}, 3.25f}, {{0, -1}, -1}};
  for (const auto& [origin, height] : cases) {
    const auto hit = Physics::CastRay(origin, {0, -2}, 10, all);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, height, 0.001f);
  }
  // The platform is 3 away. The reach counts in units, not in lengths of the direction, or 2.9 * 2
  // would be enough. A direction of zero hits nothing.
  EXPECT_FALSE(Physics::CastRay({0, 8}, {0, -2}, 2.9f, all));
  EXPECT_FALSE(Physics::CastRay({0, 8}, {}, 10, all));
}

}  // namespace
}  // namespace engine
