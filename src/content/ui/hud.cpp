/*
 * Builds the nodes of the in-game form and works out what on the screen the robot or a boss is
 * behind. BuildGameForm adds the GameForm first and hands it to one helper after another; each
 * adds its nodes and stores them in the form's fields, and the order of the calls is also the
 * order of drawing. For the per-frame checks, SeeRobot reduces the robot to a circle in screen
 * pixels, and the IsBehind functions bring rects into the same pixels and compare the two. Their
 * answer is what GiveWay needs to fade a piece.
 */
#include "content/ui/hud.h"

#include <algorithm>

#include "battle/player/player_ctrl.h"
#include "battle/rounds/game_mgr.h"
#include "content/content.h"
#include "content/gauges.h"
#include "content/player/player_parts.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "ui/widgets/player_atrb6_poly.h"

namespace ringfall {
namespace {

// In the order of the special upgrades' kinds.
constexpr const char* kSpecialIcons[] = {"icons/upgrade_pierce",         "icons/upgrade_ball_shot",
                                         "icons/upgrade_more_heal",      "icons/upgrade_more_exp",
                                         "icons/upgrade_bounce_bullets", "icons/upgrade_magnet",
                                         "icons/upgrade_crouch_fire"};

// Deeper than the green of healing, so that the number on it stands out.
constexpr Color kHealthColor = Color::Rgb(0x17B877);

// Canvas units from the screen's top left corner. Y grows upward, so the rows have negative
// values.
constexpr float kLeftMargin = 36;
constexpr float kBarsX = 290;
constexpr float kBarLength = 330;
constexpr float kSecondRowY = -118;
constexpr Vec2 kSkillPointsAt{530, -60};

void AddHurtFlash(GameForm& form) {
  auto& flash = AddCover(form.GetNode(), "Hurt").Add<Image>(Sprite::Load("fx/vignette"), kClear);
  // The vignette has to reach every edge of the screen, so it may stretch out of its own
  // proportions.
  flash.keepAspect = false;
  // Halves the strength of whatever colour the image is given later. It starts clear, so nothing
  // shows until then.
  flash.GetNode().opacity = 0.5f;
  form.m_PlayerHurtImg = flash;
}

// A running boot between streaks that rush past it.
void AddSpeedSign(GameForm& form) {
  constexpr float kLap = 0.35f;
  form.m_PlayerSpeedImg = AddIcon(form.GetNode(), "SpeedUp", "icons/attr_move_speed",
                                  {{0, 200}, {96, 96}, Anchor::kBottom}, Palette::kBlue);
  Node& sign = form.m_PlayerSpeedImg->GetNode();
  auto& player = sign.Add<ClipPlayer>();
  player.playOnEnable = true;
  Clip& rush = player.AddClip("Rush", kLap).Looping();
  // Each streak runs 130 units to the left in a lap, so the one from 250 ends at 120. It has faded
  // to nothing by then, which hides the jump back to its start.
  for (const Vec2 from : {Vec2{-70, 24}, Vec2{-110, -16}, Vec2{250, 16}, Vec2{210, -24}}) {
    Node& streak = sign.AddChild("Streak");
    streak.Add<Line>(Vec3{-40, 0}, Vec3{40, 0}, 6, Palette::kBlue);
    rush.Move(streak, {{0, from}, {kLap, from - Vec2{130, 0}, Ease::Linear}})
        .Fade(streak, {{0, 0.2f}, {kLap / 2, 0.9f}, {kLap, 0}});
  }
  // Hidden at first. The clip plays on enable, so showing the node is enough to start the rush.
  sign.SetActive(false);
}

void AddPauseButton(GameForm& form) {
  Button& pause = AddIconButton(form.GetNode(), "PauseBtn",
                                {{-86, -82}, {96, 96}, Anchor::kTopRight}, "ui/pause");
  // Has to follow AddIconButton, which turns this off for every style but Cancel.
  pause.answersEscape = true;
  pause.onClick.Add(form, [&form] { form.OnPauseClick(); });
  form.m_PauseBtn = pause;
}

// The trail of the last hit shrinks to the start as on any bar, but the revive offer stops time
// before it gets there: while time stands still, an empty bar shows nothing.
class EmptyAtZero : public Component {
 public:
  void OnLateFrame() override {
    const auto& bar = GetNode().Get<ShapeLineSld>();
    // The opacity is written on every frame, so the trail comes back by itself once time runs
    // again or the value rises above zero.
    const bool stuck = bar.Value <= 0 && Clock::TimeScale() == 0;
    bar.SubValueDisc->GetNode().opacity = stuck ? 0.f : 1.f;
  }
};

void AddHealth(GameForm& form, Node& status) {
  const Place bar{{kBarsX, -60}, {kBarLength, 34}};
  AddIcon(status, "Heart", "ui/heart", {{kLeftMargin + 28, -60}, {60, 60}}, Palette::kGreen);
  // The bed is 374 wide and spans 103 to 477. That fits between the heart, which ends at 94, and
  // the skill points, which start at 494.
  Node& bed = AddBarBed(status, "Health", bar);
  form.m_PlayerHPSld =
      AddBar(bed.AddChild("Bar"), bar.size,
             {.value = kHealthColor, .gain = Palette::kGreen, .loss = Palette::kRed});
  form.m_PlayerHPSld->GetNode().Add<EmptyAtZero>();
  form.m_PlayerHPTxt = AsTitle(AddText(bed, "Text", {{}, {kBarLength, 44}}, FontSize::kSmall));
}

void AddExperience(GameForm& form, Node& status) {
  constexpr Vec2 kSize{200, 14};
  Text& level = AddText(status, "Level", {{kLeftMargin + 50, kSecondRowY}, {100, 44}}, 34);
  level.horizontal = Align::Start;
  level.wrap = false;
  form.m_PlayerLvTxt = AsTitle(level);

  // The level's box ends at 136, the track spans 146 to 346 and the count starts at 360, so
  // widening one of them means moving its neighbours.
  Node& track = AddRect(status, "Experience", {{246, kSecondRowY}, kSize});
  track.Add<Image>(Palette::kPanelEdge.WithAlpha(0.6f), kSize.y / 2);
  Node& fill = AddCover(track, "Fill");
  fill.Add<Image>(Palette::kBlue, kSize.y / 2);
  auto& slider = track.Add<Slider>();
  slider.interactable = false;
  slider.fill = fill.Get<UiRect>();
  form.m_PlayerExpSld = slider;

  Text& count = AddText(status, "ExperienceText", {{420, kSecondRowY}, {120, 40}}, FontSize::kSmall,
                        Palette::kBlue);
  count.horizontal = Align::Start;
  count.wrap = false;
  form.m_PlayerExpTxt = AsTitle(count);
}

void AddSkillPoints(GameForm& form, Node& status) {
  constexpr Vec2 kIconSize{72, 72};
  Node& icon =
      AddIcon(status, "SkillPoints", "ui/skill_point", {kSkillPointsAt, kIconSize}).GetNode();
  Text& count = AddText(icon, "Count", {{80, 0}, {80, 60}}, FontSize::kButton);
  count.horizontal = Align::Start;
  count.wrap = false;
  form.m_PlayerSkillPointsTxt = AsTitle(count);
  // A second rect at the icon's resting place, but under the form instead of the status node. The
  // opening clip slides the status node in from the left, and this one stays put meanwhile.
  form.expUITrans =
      AddRect(form.GetNode(), "ExpTarget", {kSkillPointsAt, kIconSize, Anchor::kTopLeft})
          .Get<UiRect>();
}

// One plate behind the health, the level and the skill points.
void AddStatusPlate(Node& status) {
  // The edges are given and the rect is derived from them: its centre is (327, -82) and its size
  // 626 by 136.
  constexpr float kLeft = 14, kRight = 640, kTop = -14, kBottom = -150;
  Node& plate =
      AddRect(status, "Plate",
              {{(kLeft + kRight) / 2, (kTop + kBottom) / 2}, {kRight - kLeft, kTop - kBottom}});
  plate.Add<Image>(kHudPlate, 30);
  AddCover(plate, "Edge").Add<Image>(Palette::kPanelEdge.WithAlpha(0.8f), 30, 2.f);
}

// A chip and a detail row are made in the same pass, so the same index in both holders means the
// same upgrade, in the order of kSpecialIcons. Adding another child to either holder would break
// that match.
void AddSpecialUpgrades(GameForm& form, Node& status) {
  constexpr float kChip = 58;
  constexpr Vec2 kRowSize{860, 33};
  Node& icons = AddRect(status, "Specials", {{kLeftMargin, -178}, {0, kChip}});
  icons.Add<StackLayout>(StackLayout::Direction::Right, 6);

  Node& details = AddRect(form.GetNode(), "SpecialDetails",
                          {{kLeftMargin, 14}, {kRowSize.x, 0}, Anchor::kBottomLeft});
  // Pinned by its lower left corner, so the list grows upward from the screen's bottom as it fits
  // itself to its rows.
  details.Get<UiRect>().SetPivot(Anchor::kBottomLeft);
  details.Add<StackLayout>(StackLayout::Direction::Down, 0).fitToChildren = true;

  for (const char* picture : kSpecialIcons) {
    Node& chip = AddRect(icons, "Chip", {{}, {kChip, kChip}});
    chip.Add<Image>(Palette::kPanel.WithAlpha(0.9f), 14);
    AddIcon(chip, "Icon", picture, {{}, {44, 44}}, Palette::kYellow);
    chip.SetActive(false);

    Node& row = AddRect(details, "Detail", {{}, kRowSize});
    AddIcon(row, "Icon", picture, {{16, 0}, {30, 30}, Anchor::kLeft}, Palette::kYellow);
    // The text's box starts 48 units into the row, clear of the icon, which ends at 31.
    Text& text = AddText(row, "Text", {{24, 0}, kRowSize - Vec2{48, 0}}, 26);
    text.horizontal = Align::Start;
    text.wrap = false;
    row.SetActive(false);
  }
  form.SPSkillHolder = icons;
  form.SPSkillDetailHolder = details;
}

// A rect as it lies on the screen, in pixels, with room for a line drawn across its edge.
Bounds OnScreen(const UiRect& rect) {
  // Added in canvas units, before the scaling to pixels: at half a pixel per unit, a rect 100 wide
  // gets a half width of (50 + 3) * 0.5 = 26.5 pixels.
  constexpr float kEdge = 3;
  const Vec2 half = (rect.BoundsIn(Canvas::Current().GetNode()).Size() / 2 + Vec2{kEdge, kEdge}) *
                    Canvas::PixelsPerUnit();
  const Vec2 at = rect.ScreenCenter();
  return {at - half, at + half};
}

}  // namespace

// The kinds are counted from ShootAPBlt, which gives index 0 and the pierce icon. The index is not
// checked, so the type must be one of the seven that have an entry.
std::string_view SpecialUpgradePicture(UpgradeType type) {
  return kSpecialIcons[static_cast<int>(type) - static_cast<int>(UpgradeType::ShootAPBlt)];
}

Node& AddBarBed(Node& parent, std::string name, const Place& bar) {
  constexpr float kRim = 5;
  // The width grows by the bar's height as well as by the rims, which leaves half a height more at
  // each end. A bar of 330 by 34 gets a bed of 374 by 44.
  const Vec2 size{bar.size.x + bar.size.y + 2 * kRim, bar.size.y + 2 * kRim};
  Node& bed = AddRect(parent, std::move(name), {bar.position, size, bar.anchor});
  bed.Add<Image>(Palette::kNavy.WithAlpha(0.85f), size.y / 2);
  AddCover(bed, "Edge").Add<Image>(Palette::kPanelEdge, size.y / 2, 2);
  return bed;
}

// The reach is a length in the world, so a second point that far to the robot's right is projected
// too, and the distance between both points on the screen is the reach in pixels. It therefore
// follows the camera's scale.
RobotOnScreen SeeRobot() {
  constexpr float kBodyReach = 0.9f;
  // Showing the rings must never make the robot count as smaller than its body.
  static_assert(kBodyReach <= kRingsReach);
  const Camera& camera = Camera::Main();
  const PlayerCtrl& player = GameMgr::Instance()->CurPlayerObj();
  const Vec3 robot = player.GetNode().DrawnPosition();
  const float reach = player.HUD().GetNode().IsActiveInHierarchy() ? kRingsReach : kBodyReach;
  const Vec2 middle = camera.WorldToScreen(robot);
  return {middle, Distance(camera.WorldToScreen(robot + Vec3{reach, 0, 0}), middle)};
}

// Clamping the middle to the box gives the box's nearest point. With a box from (0, 0) to (100,
// 40), a middle at (130, 20) and a reach of 40, that point is (100, 20), 30 away, so the answer is
// true. Merely touching does not count.
bool IsBehind(const Bounds& box, Vec2 middle, float reach) {
  const Vec2 nearest{std::clamp(middle.x, box.min.x, box.max.x),
                     std::clamp(middle.y, box.min.y, box.max.y)};
  return Distance(nearest, middle) < reach;
}

bool IsBehind(const UiRect& rect, Vec2 middle, float reach) {
  return IsBehind(OnScreen(rect), middle, reach);
}

// Clear graphics, such as touch areas, are skipped by the alpha of their own colour. The opacity
// of nodes is not looked at, so a group that GiveWay has faded still counts and does not flicker
// back. A piece without graphics gives false.
bool IsBehindAny(const Node& piece, Vec2 middle, float reach) {
  return std::ranges::any_of(piece.GetAllBelow<Graphic>(), [&](const Graphic* graphic) {
    return graphic->GetNode().IsActiveInHierarchy() && graphic->color.a > 0 &&
           IsBehind(graphic->Rect(), middle, reach);
  });
}

// From back to front: the enlarged chart's veil covers all that comes before it.
void BuildGameForm(Node& node) {
  auto& form = node.Add<GameForm>();
  AddHurtFlash(form);
  AddSpeedSign(form);
  AddTouchControls(form);
  AddRoundDisplay(form);
  AddPauseButton(form);
  form.Player6Poly = AddAttributeChart(node);

  // Added after the chart, so its veil leaves the status in sight. The corner holds the anchor,
  // and the status node below it is free to be moved by the clip, which ends at zero.
  Node& status = AddRect(node, "Corner", {{}, {}, Anchor::kTopLeft}).AddChild("Status");
  AddStatusPlate(status);
  AddHealth(form, status);
  AddExperience(form, status);
  AddSkillPoints(form, status);
  AddSpecialUpgrades(form, status);

  constexpr float kOpenSeconds = 0.5f;
  node.Add<ClipPlayer>()
      .AddClip("Open", kOpenSeconds)
      .Fade(node, {{0, 0}, {kOpenSeconds, 1, Ease::OutQuad}})
      .Move(status, {{0, {-200, 0}}, {kOpenSeconds, {}, Ease::OutCubic}});
}

}  // namespace ringfall
