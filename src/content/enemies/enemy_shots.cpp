#include "battle/progression/const.h"
#include "content/enemies/enemy_templates.h"
#include "content/look.h"
#include "enemies/enemy_blt_ctrl.h"
#include "engine/animation/trail.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"

namespace ringfall {
namespace {

constexpr float kShotRadius = 0.2f;
// Slow, high arcs that can be read and walked out from under.
constexpr float kGrenadeGravity = 0.5f;

// Keeps a part in the material of the shot's body, so that a hittable shot is yellow all over.
class SameMaterial : public Component {
 public:
  SameMaterial(Drawable& body, Drawable& part) : m_Body(body), m_Part(part) {}

  void OnLateFrame() override { m_Part->material = m_Body->material; }

 private:
  Handle<Drawable> m_Body, m_Part;
};

// The shots' art is white: their colour comes from the material, which the rules may replace.
void MakeShot(EnemyBltCtrl& shot, Node& body, std::string_view material, Drawable& otherPart) {
  Node& node = shot.GetNode();
  node.SetLayer(Const::ColLayer::EnemyBlt);
  node.Add<CircleCollider>(ColliderKind::Trigger, kShotRadius);
  shot.m_BRender = body.Get<SpriteView>();
  shot.m_BRender->material = otherPart.material = Material::Load(material);
  node.Add<SameMaterial>(*shot.m_BRender, otherPart);
}

}  // namespace

// What shrinks is the tail: the head stays as large as what it can hit.
void BuildEnemyBullet(Node& node) {
  constexpr float kTailStretch = 1.7f / EnemyBltCtrl::DftModeY;
  Node& mode = node.AddChild("Mode");
  mode.SetLocalScale({1, EnemyBltCtrl::DftModeY, 1});
  Node& tail = AddSprite(mode, "Tail", "shots/bullet", Order::kShot, {0, -0.2f * kTailStretch});
  tail.SetLocalScale({1.7f, kTailStretch, 1});

  Node& head = AddSprite(node, "Head", "shots/orb", Order::kShot);
  head.SetLocalScale(1.2f);
  AddShape<Disc>(node, Order::kShot + 1, 0.09f);
  MakeShot(node.Add<EnemyBltCtrl>(), tail, "Mats/Red", head.Get<SpriteView>());
}

void BuildEnemyGrenade(Node& node) {
  // The rules swell the shell to a fixed scale, so it starts small under a large parent.
  constexpr float kFreshScale = 0.5f;
  node.Add<Body>(BodyType::Dynamic, kGrenadeGravity);
  auto& trail = AddShape<Trail>(node, Order::kShot - 1, 0.22f, 0.25f, kWhite.WithAlpha(0.4f));

  Node& render = node.AddChild("Render");
  render.SetLocalScale(1 / kFreshScale);
  Node& shell = AddSprite(render, "Shell", "shots/grenade", Order::kShot);
  shell.SetLocalScale(kFreshScale);
  // The shell looks the same every sixth of a turn; the burning fuse is what shows the spin.
  AddSprite(shell, "Fuse", "fx/star", Order::kShot + 1, {0, 0.27f}).SetLocalScale(0.45f);
  MakeShot(node.Add<EnemyGrenBltCtrl>(), shell, "Mats/Magenta", trail);
}

}  // namespace ringfall
