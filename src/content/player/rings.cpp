#include "battle/player/player_hud_ctrl.h"
#include "content/look.h"
#include "content/player/player_parts.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/position_constraint.h"
#include "ui/widgets/shape_ring_sld.h"

namespace ringfall {
namespace {

// A piece of a ring; its angles are in degrees.
struct Arc {
  float radius, width, from, to;
};

// The three gauges share one circle: health on the left, ball charges from the right up over the
// head as they grow in number, and kills below the feet.
constexpr float kGaugeRadius = 1.15f;
constexpr float kGaugeWidth = 0.13f;
constexpr Arc kHealthArc{kGaugeRadius, kGaugeWidth, 210, 155};
constexpr Arc kBallArc{kGaugeRadius, kGaugeWidth, -30, 30};
constexpr Arc kKillArc{kGaugeRadius, kGaugeWidth, 235, 305};
constexpr Arc kInvincibleArc{0.95f, 0.05f, 90, 450};
constexpr Arc kTargetHealthArc{0.95f, 0.1f, 90, 450};

constexpr int kKillCells = 10;
constexpr float kLineWidth = 0.018f;
static_assert(kGaugeRadius + kGaugeWidth / 2 + kLineWidth / 2 <= kRingsReach);
constexpr Color kTrack = Palette::kPanelEdge.WithAlpha(0.55f);

Disc& AddArc(Node& node, const Arc& arc, Color color, int above) {
  auto& disc = AddShape<Disc>(node, Order::kRings + above, arc.radius, color, arc.width);
  disc.startAngle = arc.from * kDegToRad;
  disc.endAngle = arc.to * kDegToRad;
  return disc;
}

// An empty gauge.
ShapeRingSld& AddGauge(Node& parent, std::string name, const Arc& arc, Color fill, Color track) {
  Node& node = parent.AddChild(std::move(name));
  const Arc empty{arc.radius, arc.width, arc.from, arc.from};
  auto& gauge = node.Add<ShapeRingSld>();
  gauge.SldDisc = AddArc(node, arc, track, 0);
  gauge.SubValueDisc = AddArc(node.AddChild("SubValue"), empty, kWhite, 1);
  gauge.ValueDisc = AddArc(node.AddChild("Value"), empty, fill, 2);
  return gauge;
}

// Ticks that divide a gauge into cells, with one at each end.
Disc& AddGrid(ShapeRingSld& gauge, const Arc& arc, int cells) {
  constexpr float kTickShare = 0.14f;
  Disc& grid = AddArc(gauge.GetNode().AddChild("Grid"), arc, kWhite, 3);
  grid.dashes = {.enabled = true,
                 .size = static_cast<float>(cells),
                 .counted = true,
                 .gap = 1 - kTickShare,
                 .offset = -kTickShare / 2};
  return grid;
}

void AddGauges(Node& follower, PlayerHUDCtrl& hud) {
  ShapeRingSld& health = AddGauge(follower, "HPSld", kHealthArc, Palette::kGreen, kTrack);
  health.m_UseSubValue = true;
  health.m_AddSubColor = kWhite;
  health.m_DeSubColor = Palette::kRed;
  hud.HPSld = health;

  ShapeRingSld& ball = AddGauge(follower, "BallingSld", kBallArc, Palette::kBlue, kTrack);
  const auto border = [&](std::string name, float side) -> Disc& {
    const Arc edge{kGaugeRadius + side * kGaugeWidth / 2, kLineWidth, kBallArc.from, kBallArc.to};
    return AddArc(ball.GetNode().AddChild(std::move(name)), edge, kWhite, 3);
  };
  hud.BallingSld = ball;
  hud.BallingGridDisc = AddGrid(ball, kBallArc, 1);
  hud.BallSldBoder1 = border("InnerBorder", -1);
  hud.BallSldBoder2 = border("OuterBorder", 1);

  hud.KilledSld = AddGauge(follower, "KilledSld", kKillArc, Palette::kYellow, kTrack);
  hud.KilledGridDisc = AddGrid(*hud.KilledSld, kKillArc, kKillCells);
  hud.InvsbSld = AddGauge(follower, "InvsbSld", kInvincibleArc, Palette::kText, kClear);
}

// A chevron over the head that pops up when an air jump is granted and shoots off when it is used.
ClipPlayer& AddDoubleJumpMarker(Node& follower) {
  Node& marker = follower.AddChild("DoubleJump", {0, 1.5f});
  Node& icon = AddSprite(marker, "Icon", "fx/chevron", Order::kRings, {}, Palette::kYellow);
  auto& clips = marker.Add<ClipPlayer>();
  clips.AddClip("DoubleJumpOn", 0.2f)
      .Scale(icon, {{0, 0.2f}, {0.2f, 0.8f, Ease::OutBack}})
      .Move(icon, {{0, {0, -0.3f}}, {0.2f, {0, 0}, Ease::OutQuad}})
      .Fade(icon, {{0, 1}});
  clips.AddClip("DODoubleJump", 0.25f)
      .Scale(icon, {{0, 0.8f}, {0.25f, 1.4f}})
      .Move(icon, {{0, {0, 0}}, {0.25f, {0, 0.8f}, Ease::OutQuad}})
      .Fade(icon, {{0, 1}, {0.25f, 0}});
  marker.SetActive(false);
  return clips;
}

// A shock wave of radius 1, which the rings scale to the fire range.
void AddRangePulse(Node& follower, PlayerHUDCtrl& hud) {
  constexpr float kSeconds = 0.5f, kBand = 0.04f;
  Node& zone = follower.AddChild("EnZone");
  Node& blast = zone.AddChild("Blast");
  auto& band = AddShape<Disc>(blast, Order::kWarning, 1.f, kWhite.WithAlpha(0.5f), kBand);
  band.radius -= kBand / 2;
  band.additive = true;
  hud.EnblastDisc = band;
  AddShape<Disc>(blast, Order::kRings, 1.f, kWhite, 0.012f);

  auto& clips = zone.Add<ClipPlayer>();
  // Played whenever the rings are shown, since hiding them may have cut a pulse short.
  clips.playOnEnable = true;
  clips.AddClip("Rest", 0.1f).Fade(blast, {{0, 0}});
  clips.AddClip("EnZone", kSeconds)
      .Scale(blast, {{0, 0.1f}, {kSeconds * 0.6f, 1, Ease::OutCubic}})
      .Fade(blast, {{kSeconds * 0.3f, 1}, {kSeconds, 0}});
  hud.EnZoneAnim = clips;
}

PositionConstraint& Follow(Node& node, Node& player) {
  auto& constraint = node.Add<PositionConstraint>();
  constraint.source = player;
  return constraint;
}

void AddAimRing(Node& rings, Node& player, PlayerHUDCtrl& hud) {
  Node& node = rings.AddChild("AimRing");
  auto& ring = AddShape<Disc>(node, Order::kRings, 1.f, Palette::kYellow.WithAlpha(0.4f), 0.04f);
  ring.dashes = {.enabled = true, .size = 48, .counted = true, .gap = 0.6f};
  hud.m_AtkRingDisc = ring;
  hud.m_AtkRingConstraint = Follow(node, player);

  Node& crosshairs = node.AddChild("Crosshairs");
  Node& ticks = crosshairs.AddChild("Ticks");
  for (const Vec3 way : {kUp, kRight, kDown, -kRight}) {
    AddShape<Line>(ticks, Order::kRings + 3, way * 0.62f, way * 0.86f, 0.06f, Palette::kYellow);
  }
  auto& spin = ticks.Add<ClipPlayer>();
  spin.playOnEnable = true;
  spin.AddClip("Spin", 1).Looping().Turn(ticks, {{0, 0}, {1, -90, Ease::Linear}});
  hud.m_EnemyHPSld = AddGauge(crosshairs, "EnemyHPSld", kTargetHealthArc, Palette::kRed, kTrack);
  hud.Crosshairs = crosshairs;
  crosshairs.SetActive(false);
}

}  // namespace

// The rings' own node stays put, so that the player's running does not drag the aim ring off its
// target; its children follow the player.
void AddPlayerRings(Node& player) {
  Node& rings = player.AddChild("PlayerHUD");
  auto& hud = rings.Add<PlayerHUDCtrl>();
  Node& follower = rings.AddChild("Gauges");
  Follow(follower, player);
  AddGauges(follower, hud);
  hud.m_DoubleJumpAnim = AddDoubleJumpMarker(follower);
  AddRangePulse(follower, hud);
  AddAimRing(rings, player, hud);
}

}  // namespace ringfall
