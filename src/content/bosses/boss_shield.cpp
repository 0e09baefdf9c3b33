/*
 * Builds a boss's shield: the ring that shows its value, a look for each of four states, a wave,
 * and the clips that open and close it. ShieldLook polls the boss in every late frame and switches
 * the looks, while the clips scale and fade "ShieldRender" as a whole, so state and transition
 * stay independent. The dazed stars and the shards hang on the boss instead, out of reach of the
 * closing clip, which would otherwise swell them and fade them away.
 */
#include <array>

#include "content/bosses/boss_parts.h"
#include "content/gauges.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"

namespace ringfall {
namespace {

constexpr Color kShieldColor = Palette::kBlue;
constexpr Color kRefillColor = Palette::kGreen;
constexpr Color kArmourColor = Palette::kText;

// Shows the one node that stands for the shield's state, and colours the ring to match.
class ShieldLook : public Component {
 public:
  struct Look {
    Handle<Node> node;
    Color ring;
  };

  // The looks go in the order of BossShieldState.
  ShieldLook(EnemyBossObj& boss, ShapeRingSld& ring, std::array<Look, 4> looks)
      : m_Boss(boss), m_Ring(ring), m_Looks(std::move(looks)) {}

  void OnLateFrame() override {
    // The state's numeric value is the index. A state added to BossShieldState needs an entry here
    // as well, or this reads past the end of the array.
    const Look& current = m_Looks[static_cast<size_t>(m_Boss->ShieldState)];
    // Comparing addresses singles out the current entry even where two looks share a ring colour.
    // A dead boss shows none of them, and its ring goes too.
    for (const Look& look : m_Looks) look.node->SetActive(&look == &current && !m_Boss->IsDead());
    m_Ring->SetValueColor(current.ring);
    m_Ring->SetActive(!m_Boss->IsDead());
  }

 private:
  Handle<EnemyBossObj> m_Boss;
  Handle<ShapeRingSld> m_Ring;
  std::array<Look, 4> m_Looks;
};

// A calm bubble.
Node& AddUpLook(Node& shield, float radius) {
  Node& look = shield.AddChild("Up");
  // The fill is drawn behind the boss so that it doesn't tint the art; the rim goes in front.
  AddShape<Disc>(look, Order::kBoss - 1, radius, kShieldColor.WithAlpha(0.16f));
  AddShape<Disc>(look, kBossShieldOrder, radius, kShieldColor.WithAlpha(0.18f), 0.4f);
  return look;
}

// Stars circle a dazed boss, in the yellow of things to bounce on.
Node& AddBrokenLook(Node& boss, float radius) {
  Node& look = boss.AddChild("Dazed");
  AddGlow(look, radius * 3.4f, Palette::kYellow.WithAlpha(0.45f), Order::kBoss - 1);
  constexpr int kStars = 5;
  for (int i = 0; i < kStars; ++i) {
    // Five stars stand 72 degrees apart. For a radius of 2 they circle at 2.4, just outside the
    // body.
    const Vec3 place = Quat::AboutZ(360.f * i / kStars) * kUp * (radius * 1.2f);
    AddSprite(look, "Star", "fx/star", kBossShieldOrder, place.XY(), Palette::kYellow)
        .SetLocalScale(1.8f);
  }
  AddSpin(look, 1.8f);
  return look;
}

// Energy streams in through a whirling broken ring.
Node& AddRefillLook(Node& shield, float radius) {
  Node& look = shield.AddChild("Refill");
  AddShape<Disc>(look, kBossShieldOrder, radius + 0.3f, kRefillColor, 0.08f).dashes = {
      .enabled = true, .size = 12, .counted = true};
  // Negative speeds send the sparks toward the centre. One that starts 2 outside the radius covers
  // between 1.75 and 2.2 in its life, so it dies out close to the shield's edge.
  const ParticleSettings inward{.sprite = Sprite::Load("fx/spark"),
                                .burst = 0,
                                .rate = 70,
                                .looping = true,
                                .playOnEnable = true,
                                .life = {0.35f, 0.4f},
                                .speed = {-5.5f, -5},
                                .size = {0.6f, 0.9f},
                                .radius = radius + 2,
                                .endSize = 0.5f,
                                .alongFlight = true,
                                .attached = true};
  AddShape<ParticleEmitter>(look, kBossShieldOrder, inward, kRefillColor).additive = true;
  AddSpin(look, 2);
  return look;
}

// A cage of hard white plates.
Node& AddInvincibleLook(Node& shield, float radius) {
  Node& look = shield.AddChild("Armour");
  AddShape<Disc>(look, kBossShieldOrder, radius, kArmourColor.WithAlpha(0.22f));
  std::vector<Vec2> corners;
  for (int i = 0; i < 6; ++i) {
    // The middle of a hexagon's side is nearer than its corners by a factor of about 0.87. With
    // corners at 1.24 times the radius the sides pass at about 1.07, which keeps the plates clear
    // of the disc.
    corners.push_back((Quat::AboutZ(60.f * i) * kUp).XY() * (radius * 1.24f));
  }
  // Two equal hexagons turn in opposite directions, so their edges keep crossing.
  for (float sense : {1.f, -1.f}) {
    Node& plate = look.AddChild("Plate");
    AddShape<Polyline>(plate, kBossShieldOrder, corners, 0.09f, kArmourColor);
    AddSpin(plate, 7, sense);
  }
  return look;
}

void AddWave(Node& shield, float radius) {
  Node& wave = shield.AddChild("ShieldWave");
  AddShape<Disc>(wave, kBossShieldOrder, radius, kArmourColor, 0.18f);
  // The wave stays unseen until its clip plays, and the clip ends at 0 again. It has a player of
  // its own, so it can run during the shield's opening or closing.
  wave.opacity = 0;
  wave.Add<ClipPlayer>()
      .AddClip("ShieldWave", 0.4f)
      .Scale(wave, {{0, 1}, {0.4f, 1.6f, Ease::OutCubic}})
      .Fade(wave, {{0, 1}, {0.4f, 0}});
}

// The emitter is not set to play by itself. The closing clip starts it, through the reference
// returned here.
ParticleEmitter& AddShards(Node& boss, float radius) {
  const ParticleSettings shards{.sprite = Sprite::Load("fx/shard"),
                                .burst = 36,
                                .life = {0.5f, 0.9f},
                                .speed = {4, 11},
                                .size = {0.35f, 0.8f},
                                .spin = {-500, 500},
                                .radius = radius,
                                .gravity = 12,
                                .drag = 2};
  return AddShape<ParticleEmitter>(boss.AddChild("Shards"), Order::kEffect, shards, kShieldColor);
}

}  // namespace

void AddBossShield(Node& boss, float radius) {
  Node& shield = boss.AddChild("ShieldRender");
  // The track starts at the bottom, so the last of the shield is left at the top.
  ShapeRingSld& ring =
      AddRing(shield.AddChild("ShieldSilder"),
              {.radius = radius, .thickness = 0.15f, .start = -kPi / 2, .end = 3 * kPi / 2},
              {.value = kShieldColor,
               .track = kShieldColor.WithAlpha(0.2f),
               .loss = kShieldColor.WithAlpha(0.4f),
               .order = kBossShieldOrder});
  AddWave(shield, radius);
  // Up and broken share the blue ring; refilling turns it green and armour turns it to the text
  // colour. The dazed look takes the boss as its parent, the other three the shield.
  boss.Add<ShieldLook>(boss.Get<EnemyBossObj>(), ring,
                       std::array<ShieldLook::Look, 4>{{
                           {AddUpLook(shield, radius), kShieldColor},
                           {AddBrokenLook(boss, radius), kShieldColor},
                           {AddRefillLook(shield, radius), kRefillColor},
                           {AddInvincibleLook(shield, radius), kArmourColor},
                       }});

  auto& player = shield.Add<ClipPlayer>();
  player.playOnEnable = true;
  // OutBack carries the scale a little past 1 before it settles. The first keys also undo what
  // closing leaves behind, a scale of 2.2 and an opacity of 0.
  player.AddClip("BossShieldOpen", 0.4f)
      .Scale(shield, {{0, 0.3f}, {0.4f, 1, Ease::OutBack}})
      .Fade(shield, {{0, 0}, {0.2f, 1}});
  // The capture in the last line builds the shards once, while the clip is being set up. Closing
  // the shield merely plays them, so repeated breaks do not add nodes.
  player.AddClip("BossShieldClose", 0.3f)
      .Scale(shield, {{0, 1}, {0.3f, 2.2f, Ease::OutCubic}})
      .Fade(shield, {{0, 1}, {0.3f, 0}})
      .Call(0, [&shards = AddShards(boss, radius)] { shards.Play(); });
}

}  // namespace ringfall
