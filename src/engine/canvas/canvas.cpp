/*
 * Fits the scene's canvas to the screen and finds the node that a finger would land on. Attaching
 * a canvas records it in a service of the scene, where Current and TryCurrent look it up. Pick
 * walks the tree down from the canvas's node, and CanReach runs that same walk at a control's own
 * press point. Fitting needs a camera above the node, and GetCamera throws without one.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/controls.h"
#include "engine/canvas/finger_router.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct CurrentCanvas : Service {
  Handle<Canvas> canvas;
};

// The last node in tree order, which is the topmost, that takes a finger at the point.
Node* PickBelow(Node& node, Vec2 point, const Camera& camera, const Node* underFinger) {
  if (!node.IsActiveInHierarchy() || node.IsDestroyed()) return nullptr;
  bool blocks = false;
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
    if (filter && !filter->IsRaycastLocationValid(point, camera)) return nullptr;
    const auto* graphic = dynamic_cast<const Graphic*>(component->AsDrawable());
    blocks |= graphic && graphic->blocksTouches;
  }
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (Node* hit = PickBelow(node.Child(i), point, camera, underFinger)) return hit;
  }
  if (!blocks) return nullptr;
  // The node under the finger skips only the rect test: it must still be active, pass the filters
  // and block touches, and anything in front of it wins first.
  const bool hit = &node == underFinger || node.Get<UiRect>().ContainsScreenPoint(point, camera);
  return hit ? &node : nullptr;
}

}  // namespace

Canvas* Canvas::TryCurrent() { return Scene::Current().GetService<CurrentCanvas>().canvas.Get(); }

Canvas& Canvas::Current() {
  if (Canvas* canvas = TryCurrent()) return *canvas;
  throw std::logic_error("the scene has no canvas");
}

float Canvas::PixelsPerUnit() {
  const Vec2 screen = ScreenSize();
  // The tighter direction decides: a 2400x1080 screen gives min(1.25, 1) = 1.
  return std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
}

void Canvas::OnAttach() {
  Scene::Current().GetService<CurrentCanvas>().canvas = this;
  if (!GetNode().TryGet<UiRect>()) GetNode().Add<UiRect>(kReferenceSize);
  FitToScreen();
}

const Camera& Canvas::GetCamera() const {
  if (const Camera* camera = GetNode().TryGetAbove<Camera>()) return *camera;
  throw std::logic_error(GetNode().Path() + " is not below a camera");
}

void Canvas::FitToScreen() {
  const Vec2 screen = ScreenSize();
  // One direction keeps its reference length and the other grows: 2400x1080 pixels give max(1920,
  // 2400) by max(1080, 864), so 2400x1080 units.
  const Vec2 size{std::max(kReferenceSize.x, kReferenceSize.y * screen.x / screen.y),
                  std::max(kReferenceSize.y, kReferenceSize.x * screen.y / screen.x)};
  const float scale = GetCamera().viewHeight / size.y;
  Node& node = GetNode();
  UiRect& rect = node.Get<UiRect>();
  if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
  if (node.LocalScale().x != scale) node.SetLocalScale(scale);
}

Node* Canvas::Pick(Vec2 point, const Node* underFinger) const {
  if (!Bounds{{}, ScreenSize()}.Contains(point)) return nullptr;
  return PickBelow(GetNode(), point, GetCamera(), underFinger);
}

bool Canvas::CanReach(const Control& control) const {
  // The hit may be a graphic below the control, so it is traced up to its receiver before
  // comparing.
  return control.IsUsable() &&
         FingerRouter::ReceiverOf(Pick(control.KeyPressPoint())) == &control.GetNode();
}

}  // namespace engine
