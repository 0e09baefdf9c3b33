/*
 * Puts the player together from one node and its children. The node itself carries the body, a
 * trigger circle and PlayerCtrl, while the children supply the solid foot box, the robot, the
 * gauges and the effects. Effects are driven in different ways: HurtBlink polls the player each
 * late frame, the skill charge relays named events from its clip, and the death burst waits for
 * OnVanish. That burst hangs from the root, beside the player.
 */
#include <cmath>

#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "content/content.h"
#include "content/look.h"
#include "content/player/player_parts.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"
#include "engine/animation/state_machine.h"
#include "engine/animation/trail.h"
#include "engine/time/clock.h"
#include "foundation/anim_event_helper.h"

namespace ringfall {
namespace {

constexpr Vec2 kFootSize{2 * kPlayerHalfWidth, 0.5f};

// Makes the robot blink while it cannot be hurt, and turn white in its last moment.
class HurtBlink : public Component {
 public:
  explicit HurtBlink(PlayerCtrl& player) : m_Player(player) {}

  // Writes opacity and flash anew each late frame, so a value set on this node by other code does
  // not last.
  void OnLateFrame() override {
    constexpr double kPeriod = 0.16;
    // Faint for the first half of each period. At 1.00 s the remainder is 0.04, below 0.08, so the
    // robot is faint; at 1.10 s it is 0.14, so it is solid.
    const bool faint = m_Player->IsInvincible() && std::fmod(Clock::Now(), kPeriod) < kPeriod / 2;
    GetNode().opacity = faint ? 0.35f : 1;
    GetNode().flash = m_Player->IsDead() ? 1 : 0;
  }

 private:
  Handle<PlayerCtrl> m_Player;
};

void AddFeet(Node& player) {
  // The centre lies at 0.25 - 0.7 = -0.45, so the box reaches down to -0.7, level with FootPos.
  // Deriving both from the foot depth keeps the soles and the collider together.
  Node& feet = player.AddChild("FootCol", {0, kFootSize.y / 2 - kPlayerFootDepth});
  feet.SetLayer(kFootingLayer);
  feet.Add<BoxCollider>(ColliderKind::Solid, kFootSize);
  player.AddChild("FootPos", {0, -kPlayerFootDepth});
}

void AddHealEffect(Node& player) {
  const ParticleSettings sparkles{.sprite = Sprite::Load("fx/star"),
                                  .burst = 10,
                                  .life = {0.5f, 0.8f},
                                  .speed = {0.3f, 0.9f},
                                  .size = {0.3f, 0.55f},
                                  .spin = {-120, 120},
                                  .radius = 0.5f,
                                  .gravity = -4,
                                  .attached = true};
  AddShape<ParticleEmitter>(player.AddChild("HealEff"), Order::kEffect, sparkles, Palette::kGreen);
}

void AddSpeedTrail(Node& player) {
  Node& node = player.AddChild("FastTrail");
  AddShape<Trail>(node, Order::kPlayer - 2, 0.9f, 0.3f, Palette::kBlue.WithAlpha(0.6f)).additive =
      true;
  node.SetActive(false);
}

// A ring closes in on the player while a light swells; then the skills go off with a shock wave.
void AddSkillCharge(Node& player) {
  // The ring shrinks until 0.4 s, when "ATK" goes out, and then spreads until "DIE" at 0.75 s. The
  // keys and the calls share these constants, so the blow stays on the turn of the ring.
  constexpr float kBurst = 0.4f, kEnd = 0.75f;
  Node& node = player.AddChild("SkillChargedAnim");
  Node& ring = AddSprite(node, "Ring", "fx/ring", Order::kEffect, {}, Palette::kYellow);
  Node& light = AddGlow(node, 3, Palette::kYellow, Order::kPlayer - 1);
  auto& relay = node.Add<AnimEventHelper>();
  node.Add<ClipPlayer>()
      .AddClip("SkillCharged", kEnd)
      .Scale(ring, {{0, 2}, {kBurst, 0.4f, Ease::InQuad}, {kEnd, 2.4f, Ease::OutCubic}})
      .Fade(ring, {{0, 0}, {kBurst / 2, 1}, {kBurst, 1}, {kEnd, 0}})
      .Fade(light, {{0, 0}, {kBurst, 1, Ease::InQuad}, {kEnd, 0}})
      .Call(kBurst, [&relay] { relay.OnAnimEventCall("ATK"); })
      .Call(kEnd, [&relay] { relay.OnAnimEventCall("DIE"); });
  node.SetActive(false);
}

// Beside the player and not below it, since the player is hidden as this goes off. It is over
// before the revive offer freezes the game.
void AddDeathBurst(Node& root, PlayerCtrl& player) {
  constexpr float kSeconds = 0.5f;
  Node& node = root.AddChild("PlayerBurst");
  const ParticleSettings shards{.sprite = Sprite::Load("fx/shard"),
                                .burst = 16,
                                .life = {0.5f, 0.9f},
                                .speed = {4, 11},
                                .size = {0.25f, 0.5f},
                                .spin = {-600, 600},
                                .gravity = 12,
                                .drag = 2};
  // One emitter for each colour, so a burst throws 16 white and 16 blue shards.
  for (const Color color : {kWhite, Palette::kBlue}) {
    AddShape<ParticleEmitter>(node, Order::kEffect, shards, color);
  }
  Node& wave = AddSprite(node, "Wave", "fx/ring", Order::kEffect, {}, Palette::kBlue);
  Node& light = AddGlow(node, 5, kWhite, Order::kEffect);
  // Both would otherwise be visible from the start, since opacity is keyed only by the clip, which
  // begins at 1 and fades them to 0.
  wave.opacity = light.opacity = 0;
  auto& clips = node.Add<ClipPlayer>();
  clips.AddClip("Burst", kSeconds)
      .Scale(wave, {{0, 0.3f}, {kSeconds, 2.8f, Ease::OutCubic}})
      .Fade(wave, {{0, 1}, {kSeconds, 0}})
      .Fade(light, {{0, 1}, {kSeconds / 2, 0}});

  // The burst does not move with the player, so it is placed at the moment of the event, before
  // anything plays. The captured references require the player and this node to be alive whenever
  // the event fires.
  player.OnVanish.Add(node, [&node, &clips, &player] {
    node.Place(player.Position());
    clips.Play();
    for (ParticleEmitter* emitter : node.GetAllBelow<ParticleEmitter>()) emitter->Play();
  });
}

}  // namespace

PlayerCtrl& AddPlayer(Node& root) {
  Node& node = root.AddChild("Player", Const::PlayerStartPos);
  node.SetLayer(Const::ColLayer::Player);
  node.SetTag(Const::Tag::Player);
  node.Add<Body>();
  // A trigger only, so it does not hold the player up; solid contact is left to the foot box.
  node.Add<CircleCollider>(ColliderKind::Trigger, 0.2f);
  auto& player = node.Add<PlayerCtrl>();

  AddFeet(node);
  node.AddChild("Knife");
  player.m_CharaAnim = AddRobot(node);
  // Goes on the robot's node, so the blinking leaves the gauges alone. It needs m_CharaAnim, which
  // the line before sets.
  player.m_CharaAnim->GetNode().Add<HurtBlink>(player);
  AddHealEffect(node);
  AddSpeedTrail(node);
  AddSkillCharge(node);
  AddPlayerRings(node);
  AddDeathBurst(root, player);
  return player;
}

}  // namespace ringfall
