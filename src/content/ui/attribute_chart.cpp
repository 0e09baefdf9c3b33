/*
 * Builds the attribute chart, which sits small in a corner and grows over the left half of the
 * screen, together with its web, axis labels and detail popup. The state machine animates a single
 * number, ChartZoom's zoom, and ChartZoom derives the chart's place, scale, fades and touch
 * blocking from it. ChartGivesWay reads the same number to let the chart fade only while it is
 * small. AddAttributeChart creates the parts and stores handles to them in PlayerAtrb6Poly and
 * PassiveSkilDetail.
 */
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "content/content.h"
#include "content/ui/hud.h"
#include "content/ui/side_menu.h"
#include "engine/animation/state_machine.h"
#include "ui/widgets/button_feedback.h"
#include "ui/widgets/passive_skil_detail.h"
#include "ui/widgets/player_atrb6_poly.h"

namespace ringfall {
namespace {

constexpr int kAxes = PlayerAtrb6Poly::kAxes;
constexpr float kRadius = PlayerAtrb6Poly::MaxLong;
constexpr int kGridRings = 5;
constexpr int kThresholds = std::tuple_size_v<SkillThresholds>;
constexpr Vec2 kBigAt{0, 62};

// How the chart sits on the screen. Its labels have a size of their own, to stay readable.
struct ChartPose {
  Vec2 anchor, position;
  // Labels are children of the chart, so both scales multiply: a label shows at 0.6 * 1.8 = 1.08
  // on the small chart and at 2.12 * 1 = 2.12 on the big one.
  float scale, labelScale;
  Vec2 labelReach;
};
constexpr ChartPose kSmallPose{Anchor::kTopRight, {-310, -116}, 0.6f, 1.8f, {156, 148}};
constexpr ChartPose kBigPose{Anchor::kChartHalf, kBigAt, 2.12f, 1, {154, 143}};

// Clockwise from the top left.
Quat AxisTurn(int id) { return Quat::AboutZ(120 - 60 * static_cast<float>(id)); }
// A unit vector that callers stretch by a radius or a reach. Id 0 turns by 120 degrees and points
// up to the left; id 2 turns by 0 and points right.
Vec2 AxisDirection(int id) { return (AxisTurn(id) * kRight).XY(); }

std::vector<Vec2> Hexagon(float radius) {
  std::vector<Vec2> corners;
  for (int id = 0; id < kAxes; ++id) corners.push_back(AxisDirection(id) * radius);
  return corners;
}

// The node is turned so that its own x runs outwards along the axis. Whatever hangs from it needs
// only a distance from the middle, not a direction.
Node& AddAlongAxis(Node& parent, int id) {
  Node& node = parent.AddChild("Line" + std::to_string(id + 1));
  node.SetLocalRotation(AxisTurn(id));
  return node;
}

void AddWeb(PlayerAtrb6Poly& chart) {
  Node& node = chart.GetNode();
  Node& grid = node.AddChild("Grid");
  grid.Add<Polygon>(Hexagon(kRadius), Palette::kPanel.WithAlpha(0.7f));
  for (int ring = 1; ring < kGridRings; ++ring) {
    grid.Add<Polyline>(Hexagon(kRadius * ring / kGridRings), 0.8f, Palette::kPanelEdge);
  }
  grid.Add<Polyline>(Hexagon(kRadius), 2, Palette::kPanelEdge);
  chart.m_Outer = node.AddChild("Outer").Add<Polyline>(Hexagon(kRadius + 6), 1.5f, Palette::kBlue);

  // All corners start in the middle, so the shapes have no area yet but already one point for each
  // axis.
  const std::vector<Vec2> centre = Hexagon(0);
  chart.m_TestIner =
      node.AddChild("Preview").Add<Polygon>(centre, Palette::kYellow.WithAlpha(0.5f));
  Node& values = node.AddChild("Values");
  chart.m_Iner = values.Add<Polygon>(centre, Color::Rgb(0x1478C8, 0.8f));
  chart.m_InerLine = values.Add<Polyline>(centre, 2, Palette::kBlue);

  Node& lines = node.AddChild("Lines");
  for (int id = 0; id < kAxes; ++id) {
    Node& line = AddAlongAxis(lines, id);
    line.Add<Line>(Vec3{}, Vec3{kRadius, 0}, 2);
    Node& marker = line.AddChild("Circle" + std::to_string(id + 1));
    marker.Add<Disc>(4.5f);
    marker.AddChild("Rim").Add<Disc>(5, Palette::kNavy, 1.2f);
  }
}

// Each axis gets one stroke for each threshold, crossing it at a right angle. They all start at
// the middle, as nothing here sets their distance.
Node& AddTicks(Node& labels) {
  Node& holder = labels.AddChild("PasSkillHolder");
  for (int id = 0; id < kAxes; ++id) {
    Node& line = AddAlongAxis(holder, id);
    for (int i = 0; i < kThresholds; ++i) {
      line.AddChild("Tick").Add<Line>(Vec3{0, -6}, Vec3{0, 6}, 2, Palette::kMagenta);
    }
  }
  return holder;
}

// The attribute's icon and level. Its child "Plate", which makes it a button, is for the big chart.
Node& AddAxisLabel(Node& labels, int id, const GameCfg::SkillSubCfg& attribute) {
  constexpr Vec2 kSize{74, 52};
  constexpr float kRowY = 7;
  const std::string n = std::to_string(id + 1);
  Node& label = AddRect(labels, "SkilSub" + n, {{}, kSize});
  label.Add<Button>();
  label.Add<BtnSound>();

  Node& plate = AddCover(label, "Plate");
  plate.Add<Image>(Palette::kPanel, 10);
  AddCover(plate, "Edge").Add<Image>(Palette::kPanelEdge, 10, 1.2f);
  AddLabel(plate, attribute.SkillName, {{0, -15}, {kSize.x - 6, 16}}, 12.5f, Palette::kFaintText)
      .wrap = false;

  AddRect(label, "Icon", {{-16, kRowY}, {26, 26}}).Add<Image>(attribute.SkillIcon, Palette::kBlue);
  Text& level = AddText(label.AddChild("Txt"), "LvTxt" + n, {{11, kRowY}, {24, 30}}, 23, kWhite);
  level.weight = Font::Weight::Bold;
  level.wrap = false;
  const Place arrow{{17, 0}, {13, 13}};
  AddIcon(level.GetNode(), "up", "ui/arrow", arrow, Palette::kYellow);
  AddIcon(level.GetNode(), "down", "ui/arrow", arrow, Palette::kRed)
      .GetNode()
      .SetLocalRotation(Quat::AboutZ(180));
  AddRedDot(label, "red", {-5, -5}).GetNode().SetLocalScale(0.42f);
  return label;
}

// A slider that only shows, with a numbered mark below it for each threshold.
void AddLevelTrack(PassiveSkilDetail& detail, Color ink) {
  // One OneGrid of width for each level, so level n lies n * OneGrid from the left end, in step
  // with the slider's range of 0 to SkillMaxLv.
  constexpr Vec2 kSize{PassiveSkilDetail::OneGrid * Const::SkillMaxLv, 16};
  constexpr float kKnob = 56;
  Node& track = AddRect(detail.GetNode(), "Track", {{0, 32}, kSize});
  track.Add<Image>(Palette::kFaintText, kSize.y / 2);
  detail.m_LineImg = AddCover(track, "Fill").Add<Image>(Palette::kPanelEdge, kSize.y / 2);

  for (int i = 0; i < kThresholds; ++i) {
    // The marks all start at the right end, numbered with the top level. m_Grids and m_GridLvTxts
    // are filled in step, so one index finds a mark and its number.
    Node& mark = AddRect(track, "Mark", {{kSize.x, 0}, {8, 40}, Anchor::kLeft});
    mark.Add<Image>(Palette::kMagenta, 4);
    Text& number = AddText(mark, "Level", {{0, -48}, {60, 40}}, FontSize::kSmall, ink);
    number.SetText(std::to_string(Const::SkillMaxLv));
    detail.m_Grids.emplace_back(mark.Get<UiRect>());
    detail.m_GridLvTxts.emplace_back(number);
  }

  Node& knob = AddRect(track, "Handle", {{}, {kKnob, kKnob}});
  detail.m_Handlerimg = knob.Add<Image>(Palette::kPanelEdge, kKnob / 2);
  detail.m_SkilValueTxt = AddText(knob, "Level", {{}, {kKnob, kKnob}}, 34);
  detail.m_SkilValueTxt->weight = Font::Weight::Bold;

  auto& slider = track.Add<Slider>(0, Const::SkillMaxLv);
  slider.interactable = false;
  slider.fill = detail.m_LineImg->Rect();
  slider.handle = knob.Get<UiRect>();
  detail.m_SkillSld = slider;
}

// Light, for its dark text. It lies over the chart's middle, and a tap anywhere on it closes it.
PassiveSkilDetail& AddDetailPopup(Node& parent) {
  constexpr float kCorner = 28;
  constexpr Color kInk = Palette::kPanel;
  Node& node = AddRect(parent, "Detail", {kBigAt, {840, 408}, Anchor::kChartHalf});
  node.Add<Image>(Color::Rgb(0xF7FAFF), kCorner).blocksTouches = true;
  AddCover(node, "Edge").Add<Image>(Palette::kBlue, kCorner, 4);
  auto& detail = node.Add<PassiveSkilDetail>();

  Node& badge = AddRect(node, "Badge", {{86, -80}, {104, 104}, Anchor::kTopLeft});
  detail.m_IconBG = badge.Add<Image>(kInk, 22);
  detail.m_Icon = AddCover(badge, "Icon", 14).Add<Image>(Sprite{}, Palette::kBlue);
  detail.m_TitleTxt = AddText(node, "Title", {{0, 148}, {520, 66}}, 52, kInk);
  detail.m_TitleTxt->weight = Font::Weight::Bold;
  detail.m_TitleTxt->horizontal = Align::Start;
  AddLabel(node, "ChartPassiveKEY", {{0, 98}, {520, 40}}, FontSize::kSmall, Palette::kPanelEdge)
      .horizontal = Align::Start;
  AddIcon(node, "Close", "ui/close", {{-62, -62}, {52, 52}, Anchor::kTopRight}, kInk);

  AddLevelTrack(detail, kInk);
  detail.m_SubTxt = AddText(node, "Text", {{0, -116}, {770, 140}}, FontSize::kBody);
  detail.m_SubTxt->weight = Font::Weight::Bold;

  node.Add<Button>().onClick.Add(detail, [&detail] { detail.Close(); });
  node.Add<BtnSound>().IsCancle = true;
  AddPopIn(node, node);
  return detail;
}

// Carries the chart between its corner and the left half of the screen. The small chart has neither
// its veil nor its buttons, so it takes no touches.
class ChartZoom : public Component {
 public:
  // From 0, small, to 1, big.
  float zoom = 0;
  Handle<Node> veil, bed;
  // One for each axis, in axis order, since OnConstrain indexes it by id.
  std::vector<Handle<Node>> labels;

  void OnConstrain() override {
    if (m_Shown == zoom) return;
    // Play goes on as soon as the chart starts to shrink.
    const bool takesTouches = zoom > m_Shown;
    // Stored only after the comparison, which needs the old value: 0.4 to 0.6 takes touches, 0.6
    // to 0.4 does not. The first call, from -1 to 0, counts as growing too, but FadeIn leaves the
    // nodes inactive at 0.
    m_Shown = zoom;
    // Takes a pointer to a ChartPose field and mixes its two values. At zoom 0.5 the scale is
    // halfway between 0.6 and 2.12, which is 1.36.
    const auto blend = [this](auto ChartPose::*part) {
      return Lerp(kSmallPose.*part, kBigPose.*part, zoom);
    };
    UiRect& rect = GetNode().Get<UiRect>();
    rect.SetAnchor(blend(&ChartPose::anchor)).SetAnchoredPosition(blend(&ChartPose::position));
    GetNode().SetLocalScale(blend(&ChartPose::scale));
    FadeIn(*veil, takesTouches);
    bed->opacity = 1 - zoom;
    for (int id = 0; id < kAxes; ++id) {
      labels[id]->SetLocalPosition(Vec3(AxisDirection(id) * blend(&ChartPose::labelReach)));
      labels[id]->SetLocalScale(blend(&ChartPose::labelScale));
      FadeIn(labels[id]->Find("Plate"), takesTouches);
    }
  }

 private:
  void FadeIn(Node& node, bool takesTouches) const {
    node.Get<Image>().blocksTouches = takesTouches;
    node.opacity = zoom;
    node.SetActive(zoom > 0);
  }

  // Outside zoom's range of 0 to 1, so that the first OnConstrain always applies the pose.
  float m_Shown = -1;
};

// In its corner the chart lies over the top of the arena, which a robot bouncing high reaches on
// the widest screens. While the robot is behind it, it fades, so that the robot stays in sight, as
// the pads and the boss's bars do. Enlarged over the paused game, it stays as it is.
class ChartGivesWay : public Component {
 public:
  Handle<ChartZoom> chart;
  Handle<UiRect> plate;

  void OnLateFrame() override {
    constexpr float kFaded = 0.3f;
    const RobotOnScreen robot = SeeRobot();
    // Compared with exactly 0, which the Small state writes and Shrink ends on. Any growth at all
    // therefore ends the fading.
    GiveWay(GetNode(), chart->zoom == 0 && IsBehind(*plate, robot.middle, robot.reach), kFaded);
  }
};

StateMachine& AddZoomStates(ChartZoom& chart) {
  constexpr float kSeconds = 0.3f;
  auto& machine = chart.GetNode().Add<StateMachine>();
  // The chart is enlarged over the paused game, so its animation can't depend on game time.
  machine.realTime = true;
  machine.AddState("Small", kSeconds).Value(chart, chart.zoom, {{0, 0}});
  machine.AddState("Grow", kSeconds)
      .Value(chart, chart.zoom, {{0, 0}, {kSeconds, 1, Ease::OutCubic}});
  machine.AddState("Shrink", kSeconds)
      .Value(chart, chart.zoom, {{0, 1}, {kSeconds, 0, Ease::OutCubic}});
  machine.AddTransition("Small", "Grow").OnTrigger("Big");
  machine.AddTransition("Shrink", "Grow").OnTrigger("Big");
  // Grow has no transition at its end. It stays on its last key, 1, and so serves as the big state
  // until this trigger comes.
  machine.AddTransition("Grow", "Shrink").OnTrigger("Small");
  machine.AddTransition("Shrink", "Small").AtEnd();
  return machine;
}

}  // namespace

PlayerAtrb6Poly& AddAttributeChart(Node& gameForm) {
  Node& root = AddCover(gameForm, "Attributes");
  Node& veil = AddVeil(root, 0.88f).GetNode();
  // The veil and the popup hang from the root beside this node, not below it, so ChartZoom's
  // scaling leaves them alone.
  Node& node = AddRect(root, "Chart", {{}, Vec2{2, 2} * kRadius});
  auto& chart = node.Add<PlayerAtrb6Poly>();
  auto& zoom = node.Add<ChartZoom>();
  zoom.veil = veil;
  // Keeps the small chart readable over the arena's lights and whatever flies past.
  zoom.bed = AddRect(node, "Bed", {{0, -10}, {500, 400}});
  zoom.bed->Add<Image>(Palette::kNavy.WithAlpha(0.82f), 50);
  AddCover(*zoom.bed, "Edge").Add<Image>(Palette::kPanelEdge.WithAlpha(0.8f), 50, 3.f);
  chart.m_Anim = AddZoomStates(zoom);
  auto& giveWay = node.Add<ChartGivesWay>();
  giveWay.chart = zoom;
  // The bed is what the robot is tested against. It scales with the chart: 500 by 400 covers 300
  // by 240 at the small scale of 0.6.
  giveWay.plate = zoom.bed->Get<UiRect>();

  AddWeb(chart);
  Node& labels = node.AddChild("SkilSubHolder");
  chart.m_PasSkilHolder = AddTicks(labels);
  const GameCfg cfg = GameCfg::Load(GameCfg::kPath);
  for (int id = 0; id < kAxes; ++id) {
    // Label, axis and skill share one id, so UpgradeableSkills sets which attribute lies in which
    // direction and needs an entry for each axis.
    zoom.labels.emplace_back(
        AddAxisLabel(labels, id, cfg.SkillCfgs.At(GameMgr::UpgradeableSkills[id])));
  }

  PassiveSkilDetail& detail = AddDetailPopup(root);
  chart.m_PSDetail = detail;
  veil.Add<Button>().onClick.Add(detail, [&detail] { detail.Close(); });
  return chart;
}

}  // namespace ringfall
