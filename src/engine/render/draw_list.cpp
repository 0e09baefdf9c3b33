/*
 * Builds a frame by walking the scene's node tree and having the painter turn each visible
 * drawable into triangles. The world is gathered into layers first and painted afterwards, because
 * its order runs across the whole tree, while the interface is painted during the walk. Each
 * node's pose is derived from its parent's on the way down. BuildDrawList repeats the whole walk
 * until neither atlas has dropped a picture during it, or the attempts run out.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// Anything fainter changes no pixel.
constexpr float kFaintest = 0.002f;
// After so many attempts at one frame, an atlas that still drops pictures is told to make room.
constexpr int kAttemptsToSettle = 5;
// The loop stops short of this number, so there are at most 19 attempts, and an atlas that still
// drops pictures makes room after the 5th, 10th and 15th.
constexpr int kMostAttempts = 4 * kAttemptsToSettle;

// Returns whether the atlas has kept its pictures since `version`.
bool HeldItsPictures(Atlas& atlas, uint64_t version, int attempt) {
  if (atlas.Version() == version) return true;
  if (attempt % kAttemptsToSettle == 0) atlas.MakeRoom();
  return false;
}

}  // namespace

// Hands the scene's visible drawables to the painter, back to front.
class SceneWalker : public Service {
 public:
  void Build(Scene& scene, DrawList& list) {
    const Camera* world = Camera::Find(Camera::Kind::World);
    const Camera* interface = Camera::Find(Camera::Kind::Interface);
    // Set before the world is gathered, since GatherWorld stops at this node. That holds even when
    // the interface camera is not running, and its subtree is then not drawn at all.
    m_InterfaceRoot = interface ? &interface->GetNode() : nullptr;
    m_Progress = Clock::PhysicsProgress();
    list.size = ScreenSize();
    list.background = world ? world->background : Color(0, 0, 0);
    m_Painter.m_Out.Begin(list);

    if (world && world->IsRunning()) {
      m_Painter.m_Projection = world->GetProjection();
      // The layers themselves stay, so their order and storage are reused. Only the items, which
      // point into the last walk's tree, must go.
      for (Layer& layer : m_Layers) layer.items.clear();
      GatherWorld(scene.Root(), {});
      for (const Layer& layer : m_Layers) {
        for (const Item& item : layer.items) Paint(*item.drawable, item.pose);
      }
    }
    if (interface && interface->IsRunning()) {
      m_Painter.m_Projection = interface->GetProjection();
      const Node* parent = m_InterfaceRoot->Parent();
      // PaintInterface applies the root's own local transform, so it has to start from the
      // parent's. Opacity and flash of the nodes above the root are not passed on.
      PaintInterface(*m_InterfaceRoot, {parent ? parent->WorldTransform() : Affine()});
    }
    m_Painter.m_Out.End();
  }

 private:
  using Pose = Painter::Pose;
  struct Item {
    Drawable* drawable;
    Pose pose;
  };
  // The drawables of one order, in tree order. There are few orders, so this beats sorting.
  struct Layer {
    int order;
    std::vector<Item> items;
  };

  static bool IsVisible(const Node& node, const Pose& parent) {
    return node.IsActive() && !node.IsDestroyed() && node.opacity * parent.opacity > kFaintest;
  }

  Pose PoseOf(const Node& node, const Pose& parent) const {
    // Opacities multiply down the tree, but of two flashes the stronger wins: 0.3 above 0.5 gives
    // 0.5, not a sum.
    return {parent.transform * node.DrawnLocalTransform(m_Progress), parent.opacity * node.opacity,
            std::max(parent.flash, node.flash)};
  }

  void Paint(Drawable& drawable, const Pose& pose) {
    Guarded([&] { m_Painter.Paint(drawable, pose); });
  }

  void GatherWorld(const Node& node, const Pose& parent) {
    if (!IsVisible(node, parent) || &node == m_InterfaceRoot) return;
    const Pose pose = PoseOf(node, parent);
    for (Drawable* drawable : node.Drawables()) {
      if (!drawable->IsRunning()) continue;
      // Keeps the layers sorted with one for each order. With layers 0 and 10, an order of 5 finds
      // 10 and is inserted before it.
      auto layer = std::ranges::lower_bound(m_Layers, drawable->order, {}, &Layer::order);
      if (layer == m_Layers.end() || layer->order != drawable->order) {
        layer = m_Layers.insert(layer, {drawable->order});
      }
      layer->items.push_back({drawable, pose});
    }
    for (const auto& child : node.Children()) GatherWorld(*child, pose);
  }

  void PaintInterface(const Node& node, const Pose& parent) {
    if (!IsVisible(node, parent)) return;
    const Pose pose = PoseOf(node, parent);
    const Clipper* clipper = nullptr;
    for (Drawable* drawable : node.Drawables()) {
      if (!drawable->IsRunning()) continue;
      Paint(*drawable, pose);
      // The node's own drawables are painted before its clip is set, so it limits only the
      // children. If there are several clippers, the last running one counts.
      if (const auto* found = dynamic_cast<const Clipper*>(drawable)) clipper = found;
    }

    Tessellator& out = m_Painter.m_Out;
    const Bounds outer = out.Clip();
    if (clipper) {
      m_Painter.SetTransform(pose.transform);
      const Bounds own = m_Painter.ToScreen(clipper->ClipBounds());
      // Nested clips can only shrink: an outer range of 0 to 100 and an own one of 60 to 140 leave
      // 60 to 100. A turned clipper clips to the upright box around it.
      const Bounds both{{std::max(outer.min.x, own.min.x), std::max(outer.min.y, own.min.y)},
                        {std::min(outer.max.x, own.max.x), std::min(outer.max.y, own.max.y)}};
      if (both.Size().x <= 0 || both.Size().y <= 0) return;
      out.SetClip(both);
    }
    for (const auto& child : node.Children()) PaintInterface(*child, pose);
    // The siblings that follow must get the clip that this node was given.
    if (clipper) out.SetClip(outer);
  }

  Painter m_Painter;
  std::vector<Layer> m_Layers;
  const Node* m_InterfaceRoot = nullptr;
  float m_Progress = 0;
};

void BuildDrawList(Scene& scene, DrawList& list) {
  Atlas &sprites = Atlas::Sprites(), &glyphs = Atlas::Glyphs();
  // Begun once for all attempts, because MakeRoom does more when it is called again within the
  // same frame.
  sprites.BeginFrame();
  glyphs.BeginFrame();
  // A picture that is dropped midway may have been drawn already, so the frame is built again.
  for (int attempt = 1; attempt < kMostAttempts; ++attempt) {
    const uint64_t spriteVersion = sprites.Version(), glyphVersion = glyphs.Version();
    scene.GetService<SceneWalker>().Build(scene, list);
    const bool spritesHeld = HeldItsPictures(sprites, spriteVersion, attempt);
    // Both atlases must be asked each time, as asking may also make room. Hence the sprites'
    // answer is fetched beforehand and stands last, where it cannot cut the other call short.
    if (HeldItsPictures(glyphs, glyphVersion, attempt) && spritesHeld) return;
  }
}

}  // namespace engine
