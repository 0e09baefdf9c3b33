/*
 * Builds what the regular enemies have in common and offers templates the means to add pictures,
 * mounts and clips. The constructor sets up the physics and the Pop and Dead states; Pop leads to
 * an idle state that does not exist until the template calls AddIdle. Parts take their drawing
 * order from the enemy's radius. Mounts sit beside the figure under the root and copy its motion
 * in every constrain pass.
 */
#include "content/enemies/enemy_rig.h"

#include "battle/progression/const.h"
#include "content/enemies/enemy_effects.h"
#include "content/enemies/hit_flash.h"
#include "content/look.h"
#include "enemies/enemy_anim.h"
#include "engine/physics/physics.h"

namespace ringfall {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kDeathSeconds = 0.2f;
constexpr float kBeyondTheArena = 1000;

// Small enemies are drawn over big ones, which would hide them, and warnings over both.
constexpr float kLargestSmallRadius = 0.6f;
// The gaps of ten leave room for a part's depth: parts at -1 to 1 take 9 to 11 for a small enemy,
// clear of the big ones below and the lights above.
constexpr int kSmallOrder = Order::kEnemy + 10;
constexpr int kLightOrder = Order::kEnemy + 20;

// Moves, scales and flashes its node as if it were a child of `figure`.
class Mount : public Component {
 public:
  explicit Mount(Node& figure) : m_Figure(figure) {}

  void OnCreate() override { m_Rest = GetNode().LocalPosition(); }
  void OnConstrain() override {
    Node& node = GetNode();
    // The offset shrinks with the figure: a rest x of -0.27 at a scale of 0.2 gives -0.054, plus
    // the figure's own shift. Position and scale are overwritten here, so a clip that needs either
    // must animate a child of the mount. Rotation is left free for aiming.
    node.SetLocalPosition(m_Figure->LocalPosition() + m_Rest * m_Figure->LocalScale());
    node.SetLocalScale(m_Figure->LocalScale());
    node.flash = m_Figure->flash;
  }

 private:
  Handle<Node> m_Figure;
  Vec3 m_Rest;
};

// Ignores pair by pair, since walking enemies share the layer and need the platforms. It covers
// just the platforms that exist at this moment, so the arena has to be built before the enemy.
void PassThroughPlatforms(Collider& collider) {
  const LayerMask platforms = Layers({Const::ColLayer::OneWayPlat});
  for (Collider* platform : Physics::OverlapCircleAll({}, kBeyondTheArena, platforms)) {
    Physics::IgnorePair(collider, *platform, true);
  }
}

}  // namespace

std::string EnemyRecord(std::string_view name) {
  return "ScriptableOjbs/Enemy/" + std::string(name) + "_SO";
}

EnemyRig::EnemyRig(EnemyObj& enemy, float radius, float gravityScale)
    : root(enemy.GetNode()),
      figure(root.AddChild("SprHolder")),
      anim(root.Add<StateMachine>()),
      m_Order(radius > kLargestSmallRadius ? Order::kEnemy : kSmallOrder) {
  root.SetLayer(Const::ColLayer::Enemy);
  root.Add<Body>(BodyType::Dynamic, gravityScale);
  auto& collider = root.Add<CircleCollider>(ColliderKind::Solid, radius);
  if (gravityScale == 0) PassThroughPlatforms(collider);

  AddHitSparks(root, radius / 2);
  root.Add<HitFlash>(std::vector<Handle<Node>>{root});

  anim.AddState("Pop", kPopSeconds)
      .Scale(figure, {{0, 0.2f}, {kPopSeconds, 1, Ease::OutBack}})
      .Flash(figure, {{0, 1}, {kPopSeconds, 0}});
  anim.AddTransition("Pop", kIdle).AtEnd();

  // The controller hears of the end of its death through the call on the last key, so that key and
  // the state's length must stay equal.
  anim.AddFinalState(EnemyAnim::Dead, kDeathSeconds)
      .Stretch(figure, {{0, {1, 1}},
                        {kDeathSeconds * 0.5f, {1.4f, 0.75f}, Ease::OutQuad},
                        {kDeathSeconds, {0.6f, 1.35f}, Ease::InQuad}})
      .Flash(figure, {{0, 0.6f}, {kDeathSeconds, 1}})
      .Call(kDeathSeconds, [&enemy] { enemy.OnAnimEvent_Dead(); });
  anim.AddTransition(StateMachine::kAnyState, EnemyAnim::Dead).OnTrigger(EnemyAnim::Dead);
}

Node& EnemyRig::AddPart(Node& parent, std::string name, std::string_view picture, int depth,
                        Vec2 position) {
  return AddSprite(parent, std::move(name), "enemies/" + std::string(picture), m_Order + depth,
                   position);
}

Node& EnemyRig::AddTorso(std::string_view picture) {
  return AddPart(figure, "SprRender", picture, 0);
}

Node& EnemyRig::AddMount(std::string name, Vec2 position) {
  Node& mount = root.AddChild(std::move(name), Vec3(position));
  mount.Add<Mount>(figure);
  return mount;
}

Node& EnemyRig::AddWarningLight(Node& parent, float diameter, Color color, Vec2 position) {
  Node& light = AddGlow(parent, diameter, color, kLightOrder, position);
  light.opacity = 0;
  return light;
}

Clip& EnemyRig::AddIdle(float length) {
  return anim.AddState(std::string(kIdle), length).Looping();
}

// One string names the state, its trigger and both transitions, so it is moved from last.
Clip& EnemyRig::AddAttack(std::string trigger, float length) {
  anim.AddTransition(StateMachine::kAnyState, trigger).OnTrigger(trigger);
  anim.AddTransition(trigger, kIdle).AtEnd();
  return anim.AddState(std::move(trigger), length);
}

void EnemyRig::Blink(Clip& clip, float until) {
  clip.Flash(figure, {{0, 0},
                      {until * 0.25f, 0.3f},
                      {until * 0.5f, 0},
                      {until * 0.65f, 0.4f},
                      {until * 0.8f, 0},
                      {until * 0.92f, 0.55f},
                      {until, 0}});
}

}  // namespace ringfall
