#pragma once

#include "engine/scene/node.h"

namespace engine {

class Camera;
class Control;

// An upright rectangle of the canvas, laid out against its parent's. Its anchors are shares of the
// parent's rectangle; its size is the anchors' span plus `sizeDelta`; its pivot is where its node
// sits. The layout is always current, also on inactive nodes, and moving the node moves the rect.
class UiRect : public Component {
 public:
  // Anchored at the parent's centre.
  explicit UiRect(Vec2 size = {}, Vec2 anchoredPosition = {});

  Vec2 AnchorMin() const;
  Vec2 AnchorMax() const;
  Vec2 Pivot() const;
  Vec2 SizeDelta() const;
  // The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const;

  // Each keeps the anchored position and the other settings.
  UiRect& SetAnchors(Vec2 min, Vec2 max);
  UiRect& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  UiRect& SetPivot(Vec2 pivot);
  UiRect& SetSizeDelta(Vec2 sizeDelta);
  UiRect& SetAnchoredPosition(Vec2 position);
  // Covers the parent but for a margin.
  UiRect& Fill(float margin = 0);

  Vec2 Size() const;
  // In the node's own space, and as seen from another node.
  Bounds LocalBounds() const;
  Bounds BoundsIn(const Node& space) const;

  bool ContainsScreenPoint(Vec2 point, const Camera& camera) const;
  // Where the camera's ray through the point meets this rect's plane; false when it does not.
  bool ScreenToLocal(Vec2 point, const Camera& camera, Vec2& local) const;
  // The screen point at the rect's centre, seen through its canvas's camera.
  Vec2 ScreenCenter() const;
};

// The root of the interface, on a child of the interface camera. It gives its node a UiRect that
// covers the screen and is never smaller than the reference size in either direction, and sends
// each finger to the topmost graphic under it.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};
  // A finger that strays less than this, in canvas units, still counts as a tap.
  static constexpr float kClickTolerance = 24;

  static Canvas& Current();

  // Texture channels 1 and 2 of meshes reach the shaders only while this is set.
  bool extraVertexChannels = false;

  // The node that a finger at this screen point would land on, or null.
  Node* Pick(Vec2 point) const;
  // Whether a finger on the control's centre would reach it.
  bool CanReach(const Control& control) const;
};

// One finger, as the components under it see it.
struct Pointer {
  int finger = 0;
  Vec2 position;
  Vec2 pressPosition;
};

// A component that takes fingers. A press goes to all running handlers of the nearest node, at or
// above the graphic that was hit, that has any, and the same ones then get the finger's moves and
// its release. A click is a release on that node which no scroll view has taken over.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerMove(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
  virtual void OnPointerClick(const Pointer&) {}
};

// A component that decides which screen points may hit the graphics at and below its node.
class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 point, const Camera& camera) const = 0;
};

}  // namespace engine
