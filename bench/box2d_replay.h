#pragma once

#include <box2d/box2d.h>

#include <map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace ringfall {

// Every collider of the running scene, and where each one was after every physics step.
class ColliderRecording {
 public:
  struct Piece {
    engine::Shape shape;  // as first seen
    engine::ColliderKind kind;
    bool moves;
    int layer;
    engine::LayerMask meets;
  };
  struct Place {
    size_t piece;
    engine::Vec2 center;
  };

  void AddStep();

  std::vector<Piece> pieces;
  std::vector<std::vector<Place>> steps;

 private:
  struct Known {
    engine::Handle<engine::Collider> collider;
    size_t piece = 0;
  };
  std::map<const engine::Collider*, Known> m_Known;
};

// A recording played in a Box2D world: one body for each collider, with its shape and its layers,
// which is given the velocity that takes it to its next recorded place.
class Box2DReplay : private b2ContactListener {
 public:
  // Runs the first step, in which the whole crowd appears.
  explicit Box2DReplay(const ColliderRecording& recording);

  bool IsOver() const { return m_Step == m_Recording.steps.size(); }
  // Makes and frees the bodies that come and go in the next step.
  void Cast();
  void Step();

  int Bodies() const { return m_World.GetBodyCount(); }
  // As of the last step.
  int MovingBodies() const { return m_Moving; }
  int Contacts() const { return m_World.GetContactCount(); }

 private:
  struct Actor {
    b2Body* body = nullptr;
    size_t lastStep = 0;
    float nextBottom = 0;
  };

  b2Body* MakeBody(size_t piece);
  void PreSolve(b2Contact* contact, const b2Manifold*) override;

  const ColliderRecording& m_Recording;
  b2World m_World{{0, 0}};      // the recorded paths already fall
  std::vector<Actor> m_Actors;  // by piece
  size_t m_Step = 0;
  int m_Moving = 0;
};

}  // namespace ringfall
