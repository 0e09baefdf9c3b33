/*
 * Records where colliders stand after each step, then drives Box2D bodies along those places.
 * AddStep gives each collider a piece index, which the replay uses for its actors and stores in
 * the bodies. For each step Cast must run before Step, since Step uses the bodies that Cast makes
 * and then moves on to the next step. The constructor does both for the first one, so a recording
 * needs at least one step. PreSolve is called by Box2D from within Step.
 */
#include "box2d_replay.h"

#include <stdexcept>

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/time/clock.h"

namespace ringfall {
namespace {

using namespace engine;

constexpr float kBeyondEverything = 1000;
// Box2D's category and mask have 16 bits, one for each layer here, so only layers 0 to 15 fit.
constexpr int kBox2DLayers = 16;
// The library's recommended numbers.
constexpr int kVelocityIterations = 8, kPositionIterations = 3;
// Covers the skin that Box2D keeps between shapes, which a resting body must not fight.
constexpr float kCloseEnough = 3 * b2_linearSlop;
constexpr float kPlatformTolerance = 0.05f;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }

// Box2D finds no contact between a kinematic body and the arena, so whatever meets anything is
// dynamic. Items are only ever queried.
b2BodyType TypeOf(const ColliderRecording::Piece& piece) {
  if (!piece.moves) return b2_staticBody;
  return piece.meets != 0 ? b2_dynamicBody : b2_kinematicBody;
}

}  // namespace

void ColliderRecording::AddStep() {
  std::vector<Place>& places = steps.emplace_back();
  for (Collider* collider : Physics::OverlapCircleAll({}, kBeyondEverything, ~LayerMask{})) {
    Known& known = m_Known[collider];
    // Entries are keyed by address, so one whose handle has gone empty is filled afresh, and a new
    // collider at a reused address becomes a new piece.
    if (!known.collider) {
      const Node& node = collider->GetNode();
      if (node.Layer() >= kBox2DLayers) throw std::length_error("too many layers for Box2D");
      known = {collider, pieces.size()};
      pieces.push_back({collider->WorldShape(), collider->Kind(),
                        collider->Kind() == ColliderKind::Trigger || node.TryGetAbove<Body>(),
                        node.Layer(), PhysicsWorld::Current().LayersMeeting(node.Layer())});
    }
    places.push_back({known.piece, collider->WorldShape().center});
  }
}

Box2DReplay::Box2DReplay(const ColliderRecording& recording)
    : m_Recording(recording), m_Actors(recording.pieces.size()) {
  m_World.SetContactListener(this);
  Cast();
  Step();
}

b2Body* Box2DReplay::MakeBody(size_t index) {
  const ColliderRecording::Piece& piece = m_Recording.pieces[index];
  const Shape& shape = piece.shape;
  b2BodyDef definition;
  definition.type = TypeOf(piece);
  definition.position = ToBox2D(shape.center);
  // The body carries the turn and the box below only the lengths: halfX (0, 2) with halfY (-1, 0)
  // gives a 2 by 1 half-size box at a quarter turn.
  definition.angle = std::atan2(shape.halfX.y, shape.halfX.x);
  definition.fixedRotation = true;
  definition.userData.pointer = index;
  b2Body* body = m_World.CreateBody(&definition);

  b2CircleShape circle;
  circle.m_radius = shape.radius;
  b2PolygonShape box;
  box.SetAsBox(shape.halfX.Length(), shape.halfY.Length());
  b2FixtureDef fixture;
  fixture.shape = shape.isCircle ? static_cast<b2Shape*>(&circle) : &box;
  fixture.density = 1;
  fixture.friction = 0;
  fixture.isSensor = piece.kind == ColliderKind::Trigger;
  fixture.filter.categoryBits = static_cast<uint16>(1 << piece.layer);
  fixture.filter.maskBits = static_cast<uint16>(piece.meets);
  body->CreateFixture(&fixture);
  return body;
}

void Box2DReplay::Cast() {
  for (const auto& [piece, center] : m_Recording.steps[m_Step]) {
    Actor& actor = m_Actors[piece];
    if (!actor.body) actor.body = MakeBody(piece);
    actor.lastStep = m_Step;
  }
  if (m_Step == 0) return;
  for (const auto& [piece, center] : m_Recording.steps[m_Step - 1]) {
    Actor& actor = m_Actors[piece];
    // A piece in the previous step but not stamped with this one has gone. Clearing the pointer
    // lets Cast make a new body should the piece return.
    if (actor.lastStep != m_Step) m_World.DestroyBody(std::exchange(actor.body, nullptr));
  }
}

void Box2DReplay::Step() {
  m_Moving = 0;
  for (const auto& [piece, center] : m_Recording.steps[m_Step++]) {
    Actor& actor = m_Actors[piece];
    actor.nextBottom = center.y - m_Recording.pieces[piece].shape.extent.y;
    // Measured from where the body really is, not from its last recorded place, so what a
    // collision held back is made up instead of adding up.
    b2Vec2 way = ToBox2D(center) - actor.body->GetPosition();
    if (std::abs(way.y) < kCloseEnough) way.y = 0;
    if (std::abs(way.x) < kCloseEnough) way.x = 0;
    m_Moving += way != b2Vec2_zero;
    actor.body->SetLinearVelocity((1 / Clock::kPhysicsStep) * way);
  }
  m_World.Step(Clock::kPhysicsStep, kVelocityIterations, kPositionIterations);
}

// A one-way platform lets through whatever it let through in the recording.
void Box2DReplay::PreSolve(b2Contact* contact, const b2Manifold*) {
  size_t platform = contact->GetFixtureA()->GetBody()->GetUserData().pointer;
  size_t other = contact->GetFixtureB()->GetBody()->GetUserData().pointer;
  if (m_Recording.pieces[other].kind == ColliderKind::OneWay) std::swap(platform, other);
  if (m_Recording.pieces[platform].kind != ColliderKind::OneWay) return;
  const float top = m_Recording.pieces[platform].shape.GetBounds().max.y;
  // Box2D enables a contact again at each step, so this is decided anew every time. With the top
  // at 2, a next bottom of 1.96 is held and one of 1.9 passes through.
  contact->SetEnabled(m_Actors[other].nextBottom >= top - kPlatformTolerance);
}

}  // namespace ringfall
