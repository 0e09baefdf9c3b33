#include "content/content.h"
#include "content/gauges.h"
#include "content/ui/hud.h"
#include "content/ui/side_menu.h"
#include "engine/scene/scene.h"
#include "ui/forms/game_form.h"
#include "ui/forms/guide_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/forms/shop_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/card_btn.h"
#include "ui/widgets/guide_mask.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/passive_skil_detail.h"
#include "ui/widgets/player_atrb6_poly.h"
#include "ui/widgets/shape_line_sld.h"
#include "ui/widgets/upgrade_panel.h"
#include "ui/widgets/world_frame.h"

namespace ringfall {
namespace {

// Where the texts go, clear of what their steps point at. In play the camera keeps the top of the
// screen for the interface and the arena below it, so the controls lesson speaks from that band,
// between the interface's corners, and its next button stays above a robot on the highest
// platforms. Both are placed in shares of the screen's height, as the camera frames the arena.
constexpr Place kAbove{{}, {920, 140}, {0.5f, 0.825f}};
constexpr Place kUnderChart{{20, -416}, {880, 150}, Anchor::kChartHalf};
// Under the robot's feet at home, and beside the menu rather than under it: the shop button is the
// menu's lowest, and on screens wider than 4:3 there is no room below it. Its whole box, swollen
// as it pops in, keeps clear of the button's pulsing frame.
constexpr Place kBesideMenu{{-320, 0}, {900, 104}, {0.5f, 0.155f}};
constexpr Place kBesideScale{{570, 230}, {640, 150}};
constexpr Place kBesidePrice{{570, -305}, {640, 150}};
// Where the next button appears under a text that is kAbove.
constexpr Place kUnderText{{}, {320, 104}, {0.5f, 0.625f}};

constexpr std::pair<const char*, Place> kTexts[kGuideStepCount] = {
    {"GuideMoveKEY", kAbove},
    {"GuideCrouchKEY", kAbove},
    {"GuideJumpKEY", kAbove},
    {"GuideBallKEY", kAbove},
    {"GuideChargesKEY", kAbove},
    {"GuideDropKEY", kAbove},
    {"GuideGunKEY", kAbove},
    {"GuideSelectCardKEY", kUnderChart},
    {"GuideBuyCardKEY", kUnderChart},
    {"GuideOpenDetailKEY", kUnderChart},
    {"GuideReadDetailKEY", kUnderChart},
    {"GuideNextRoundKEY", kUnderChart},
    {"GuideOpenShopKEY", kBesideMenu},
    {"GuidePickLevelKEY", kBesideScale},
    {"GuideBuyLevelKEY", kBesidePrice},
};

void AddTexts(GuideForm& form) {
  constexpr Vec2 kPadding{70, 44};
  constexpr float kCorner = 24;
  for (int step = 0; step < kGuideStepCount; ++step) {
    const auto& [key, place] = kTexts[step];
    Node& node = AddRect(form.GetNode(), key, place);
    node.Add<Rectangle>(place.size + kPadding, Palette::kPanel, kCorner);
    node.Add<Rectangle>(place.size + kPadding, Palette::kYellow, kCorner, 3);
    form.m_GuideTxts[step] = node.Add<Text>("", FontSize::kBody + 2, Palette::kText);
    node.Add<LocalizedText>(key);
    node.SetActive(false);
  }
}

// The boxes of the world that two steps frame, in world units: the ring about the robot, from its
// centre, with room for the antenna; and the lowest platforms, from the floor up to a robot
// standing on them.
constexpr Bounds kRingBox{{-1.5f, -1.5f}, {1.5f, 1.6f}};
constexpr Bounds kLowestPlatforms{{-11, -2}, {11, 2.3f}};

Handle<Node> FindRings() { return Scene::Current().Root().TryFind("Player/PlayerHUD/Gauges"); }

// The targets are hidden rects, some of them inside the widgets of other forms.
void AddTargets(GuideForm& form) {
  Node& node = form.GetNode();
  const Node& ui = *node.Parent();
  const auto at = [&](const Place& place) -> UiRect& {
    return AddRect(node, "Target", place).Get<UiRect>();
  };
  const auto over = [&](const Bounds& box, Handle<Node> origin,
                        std::vector<Handle<UiRect>> alsoCovers = {}) -> UiRect& {
    UiRect& rect = at({});
    auto& frame = rect.GetNode().Add<WorldFrame>();
    frame.around = origin;
    frame.box = box;
    frame.alsoCovers = std::move(alsoCovers);
    frame.Place();
    return rect;
  };
  const auto around = [](const Component& widget, float margin = 12) -> UiRect& {
    return AddCover(widget.GetNode(), "GuideTarget", -margin).Get<UiRect>();
  };
  const auto& game = ui.Find("GameForm").Get<GameForm>();
  const auto& cards = ui.Find("RandomCardsForm").Get<RandomCardsForm>();
  const auto& panel = ui.Find("ShopForm").GetBelow<UpgradePanel>();
  auto& rects = form.m_GuideRects;

  rects[kGuideMove] = rects[kGuideCrouch] = at({{310, 240}, {540, 400}, Anchor::kBottomLeft});
  rects[kGuideJump] = rects[kGuideBall] = around(*game.m_JumpBtn, -50);
  // The charge arc is on the ring that goes about the robot, wherever the camera shows it.
  rects[kGuideCharges] = over(kRingBox, FindRings());
  // The last two let the player at all the controls. The drop lesson frames the lowest platforms,
  // with the robot standing on them, and both controls; the gun's frame lies off the screen all
  // round.
  rects[kGuideDrop] = over(kLowestPlatforms, {}, {rects[kGuideMove], game.m_JumpBtn});
  rects[kGuideGun] = AddCover(node, "Target", -20).Get<UiRect>();
  // The second card always raises a single attribute, whose axis the chart's step then points at.
  rects[kGuideSelectCard] = rects[kGuideBuyCard] = around(*cards.m_Cards[1], 8);
  rects[kGuideOpenDetail] = around(*game.Player6Poly);
  rects[kGuideReadDetail] = around(*game.Player6Poly->m_PSDetail, 0);
  rects[kGuideNextRound] = around(*cards.m_NextBtn);
  rects[kGuideOpenShop] = at({});  // the home form names its own button
  rects[kGuidePickLevel] = around(*panel.m_SkTogs[0], 36).SetAnchoredPosition({0, 20});
  rects[kGuideBuyLevel] = around(*panel.m_GetBetterBtn);
}

// A hand's picture, from its fingertip, and the ring about the fingertip that swells as it presses.
constexpr Place kHandPicture{{21, -71}, {160, 160}};
constexpr float kTouchRadius = 38, kTouchLine = 8, kTouchSwell = 1.6f;
// How far the gestures take the fingertips from where they rest. The stick's hand swings from side
// to side, and is pulled down no further than keeps the hand, which hangs below its fingertip,
// above the screen's edge; the jump button's hand comes back from its tap.
constexpr float kSwing = 130;
constexpr Vec2 kPulled{0, -64};
constexpr Vec2 kTapFrom{24, -36};

// The box about a hand's resting fingertip in which the hand is drawn wherever within `travel` its
// fingertip goes.
Place HandSweep(const Bounds& travel) {
  const float touch = (kTouchRadius + kTouchLine / 2) * kTouchSwell;
  const Vec2 low = kHandPicture.position - kHandPicture.size / 2;
  const Vec2 high = kHandPicture.position + kHandPicture.size / 2;
  const Bounds swept{Vec2{std::min(low.x, -touch), std::min(low.y, -touch)} + travel.min,
                     Vec2{std::max(high.x, touch), std::max(high.y, touch)} + travel.max};
  return {swept.Center(), swept.Size()};
}

// A hand whose fingertip is on its node, with a ring that shows while it presses. Its resting
// place has the rect "Reach", which takes in all its gestures.
Node& AddHand(Node& parent, const char* name, Vec2 position, Vec2 anchor, const Bounds& travel) {
  Node& rest = AddRect(parent, name, {position, {}, anchor});
  AddRect(rest, "Reach", HandSweep(travel));
  Node& hand = rest.AddChild("Hand");
  hand.AddChild("Touch").Add<Disc>(kTouchRadius, Palette::kYellow, kTouchLine);
  AddIcon(hand, "Picture", "ui/hand", kHandPicture);
  hand.opacity = 0;
  return hand;
}

StateMachine& AddGestures(Node& form) {
  Node& node = AddCover(form, "Gesture");
  Node& left =
      AddHand(node, "Stick", {270, 230}, Anchor::kBottomLeft, {{-kSwing, kPulled.y}, {kSwing, 0}});
  Node& right =
      AddHand(node, "Jump", {-250, 220}, Anchor::kBottomRight, {{0, kTapFrom.y}, {kTapFrom.x, 0}});
  const Keys<float> shown{{0, 1}};
  const Keys<Vec2> pullDown{{0.2f, {}}, {0.6f, kPulled}, {1.4f, kPulled}, {1.6f, {}}};
  const auto tap = [&](Clip& clip, float time) {
    clip.Fade(right, shown)
        .Move(right, {{time - 0.3f, kTapFrom}, {time, {}}, {time + 0.4f, kTapFrom}})
        .Scale(right.Find("Touch"), {{time - 0.05f, 0}, {time + 0.3f, kTouchSwell, Ease::OutQuad}})
        .Fade(right.Find("Touch"), {{time, 1}, {time + 0.4f, 0}});
  };

  auto& machine = node.Add<StateMachine>();
  machine.AddState("Sideways", 2)
      .Looping()
      .Fade(left, shown)
      .Move(left, {{0, {}}, {0.5f, {kSwing, 0}}, {1.5f, {-kSwing, 0}}, {2, {}}});
  machine.AddState("Down", 1.6f).Looping().Fade(left, shown).Move(left, pullDown);
  tap(machine.AddState("Tap", 1).Looping(), 0.4f);
  tap(machine.AddState("DownAndTap", 1.6f).Looping().Fade(left, shown).Move(left, pullDown), 0.95f);
  machine.AddTransition(StateMachine::kAnyState, "Down").OnTrigger("2");
  machine.AddTransition(StateMachine::kAnyState, "Tap").OnTrigger("3");
  machine.AddTransition(StateMachine::kAnyState, "DownAndTap").OnTrigger("4");
  return machine;
}

// The hands and the frame lie over play in the controls lessons, most of all on the widest screens,
// where the robot's walls are well inside the screen's edges. While the robot, with its rings, is
// behind where a hand's gesture takes it, or under the frame's line wherever its pulse takes that,
// they fade, so that the robot stays in sight. A robot within the hole has nothing over it.
class LessonGivesWay : public Component {
 public:
  static constexpr float kFrameLine = 5;
  std::vector<Handle<UiRect>> hands;
  Handle<UiRect> frame;

  void OnLateFrame() override {
    constexpr float kFaded = 0.3f;
    const bool inPlay = UIMgr::GameForm && UIMgr::GameForm->m_PlayerCtrlUI->IsActiveInHierarchy();
    const RobotOnScreen robot = inPlay ? SeeRobot() : RobotOnScreen{};
    for (const Handle<UiRect>& reach : hands) {
      GiveWay(*reach->GetNode().Parent(), inPlay && IsBehind(*reach, robot.middle, robot.reach),
              kFaded);
    }
    GiveWay(frame->GetNode(), inPlay && IsUnderFrame(robot), kFaded);
  }

 private:
  bool IsUnderFrame(const RobotOnScreen& robot) const {
    const float pixels = Canvas::PixelsPerUnit();
    const Vec2 at = frame->ScreenCenter();
    const Vec2 rest =
        frame->BoundsIn(Canvas::Current().GetNode()).Size() / 2 / frame->GetNode().LocalScale().x;
    const Vec2 line{kFrameLine / 2, kFrameLine / 2};
    const Vec2 outer = (rest * GuideMask::kPulseScale + line) * pixels;
    const Vec2 inner = (rest - line) * pixels - Vec2{robot.reach, robot.reach};
    const bool inHole =
        std::abs(robot.middle.x - at.x) <= inner.x && std::abs(robot.middle.y - at.y) <= inner.y;
    return !inHole && IsBehind(Bounds{at - outer, at + outer}, robot.middle, robot.reach);
  }
};

void AddEndPanel(GuideForm& form) {
  Node& cover = AddCover(form.GetNode(), "GuideOverPanel");
  AddVeil(cover, 0.6f);
  Node& panel = AddPanel(cover, "Panel", {{}, {1080, 560}}, Palette::kYellow).GetNode();
  AsTitle(
      AddLabel(panel, "GuideDoneKEY", {{0, 170}, {960, 120}}, FontSize::kTitle, Palette::kYellow));
  AddLabel(panel, "GuideDoneSubKEY", {{0, 20}, {940, 160}}, FontSize::kBody);
  form.m_StartGameBtn = AddButton(panel, "StartGameBtn", {{0, -170}, {460, 116}}, "GuideStartKEY",
                                  ButtonStyle::Primary, "ui/play");
  form.m_StartGameBtn->onClick.Add(form, [&form] { form.OnStartGameClick(); });
  AddPopIn(cover, panel);
  form.m_GuideOverPanel = cover;
}

}  // namespace

void BuildGuideForm(Node& node) {
  auto& form = node.Add<GuideForm>();
  auto& mask = AddCover(node, "Mask").Add<GuideMask>(Palette::kNavy.WithAlpha(0.5f));
  Node& frame = AddRect(mask.GetNode(), "TargetArea", {});
  frame.Add<Image>(Palette::kYellow, 6, LessonGivesWay::kFrameLine);
  mask._targetArea = frame.Get<UiRect>();
  form.m_Mask = mask;

  AddTargets(form);
  AddTexts(form);
  form.m_GuideAnim = AddGestures(node);
  auto& giveWay = node.Add<LessonGivesWay>();
  giveWay.frame = mask._targetArea;
  for (const char* hand : {"Stick", "Jump"}) {
    giveWay.hands.emplace_back(form.m_GuideAnim->GetNode().Find(hand).Find("Reach").Get<UiRect>());
  }
  form.m_WaiteSld = AddBar(AddRect(node, "WaitLine", kUnderText), {360, 12},
                           {.value = Palette::kYellow, .hasTrail = false});
  form.m_NextBtn = AddButton(node, "NextBtn", kUnderText, "GuideNextKEY", ButtonStyle::Primary);
  AddEndPanel(form);
  form.m_Blocker = AddVeil(AddCover(*node.Parent(), "GuideBlocker"), 0).GetNode();
}

}  // namespace ringfall
