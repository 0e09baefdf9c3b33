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
  // Anchored at the parent's centre, and offset by wherever its node was put before. A parent
  // without a rect counts as one without size.
  explicit UiRect(Vec2 size = {}, Vec2 anchoredPosition = {});

  Vec2 AnchorMin() const { return m_Layout.anchorMin; }
  Vec2 AnchorMax() const { return m_Layout.anchorMax; }
  Vec2 Pivot() const { return m_Layout.pivot; }
  Vec2 SizeDelta() const { return m_Layout.sizeDelta; }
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

  void OnAttach() override;

 private:
  struct Layout {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, sizeDelta;

    Vec2 AnchorPoint(const Bounds& parent) const;
    Vec2 Size(const Bounds& parent) const;
    Bounds LocalBounds(const Bounds& parent) const;
  };

  Bounds ParentBounds() const;
  UiRect& SetLayout(const Layout& layout);
  void CarryChildren(const Bounds& before, const Bounds& after) const;

  // The position is not kept here: it is the node's, whoever moves that.
  Layout m_Layout;
  Vec2 m_FirstPosition;
};

// The root of the interface, on a child of the interface camera. It gives its node a UiRect that
// covers the screen and is never smaller than the reference size in either direction, and sends
// each finger to the topmost graphic under it.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};
  // A finger that strays less than this, in canvas units, still counts as a tap.
  static constexpr float kClickTolerance = 24;

  // Current throws when the scene has no canvas.
  static Canvas& Current();
  static Canvas* TryCurrent();
  static float PixelsPerUnit();

  // Texture channels 1 and 2 of meshes reach the shaders only while this is set.
  bool extraVertexChannels = false;

  const Camera& GetCamera() const;
  // Catches up with the screen's size; every frame does so by itself.
  void FitToScreen();

  // The node that a finger at this screen point would land on, or null. The graphics of
  // `underFinger` count as lying under the point wherever they are.
  Node* Pick(Vec2 point, const Node* underFinger = nullptr) const;
  // Whether the control is usable and a finger on its centre would reach it.
  bool CanReach(const Control& control) const;

  void OnAttach() override;
  void OnCreate() override { FitToScreen(); }
  void OnFrame() override { FitToScreen(); }
};

// One finger, as the components under it see it.
struct Pointer {
  int finger = 0;
  Vec2 position;
  Vec2 pressPosition;
};

// A component that takes fingers. A press goes to all running handlers of the nearest node, at or
// above the graphic that was hit, that has any, and the same ones then get the finger's moves and
// its release. A click is a release on that node which no scroll view has taken over. A node takes
// one finger at a time, and none while a control on it is unusable. When a handler stops running
// in mid-press, they all get the release and no click.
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
