#include <cmath>

#include "battle/player/player_ctrl.h"
#include "battle/rounds/game_mgr.h"
#include "content/content.h"
#include "content/gauges.h"
#include "content/ui/side_menu.h"
#include "engine/render/camera.h"
#include "ui/forms/game_form.h"
#include "ui/forms/guide_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/forms/shop_form.h"
#include "ui/widgets/card_btn.h"
#include "ui/widgets/guide_mask.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/passive_skil_detail.h"
#include "ui/widgets/player_atrb6_poly.h"
#include "ui/widgets/shape_line_sld.h"
#include "ui/widgets/upgrade_panel.h"

namespace ringfall {
namespace {

// Where the texts go, clear of what their steps point at. The arena grows with the screen's height,
// so what lies over it is placed in shares of that.
constexpr Place kAbove{{}, {960, 140}, {0.5f, 0.825f}};
constexpr Place kUnderChart{{20, -416}, {880, 150}, Anchor::kChartHalf};
constexpr Place kUnderMenu{{400, 0}, {900, 104}, {0.5f, 0.155f}};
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
    {"GuideOpenShopKEY", kUnderMenu},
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

// The lesson on ball charges points at the rings about the robot. The camera holds the arena, not
// the robot, in place, so this moves that step's target over the robot every frame, wherever it
// stands. It lives on the form, as the targets themselves are hidden.
class FramesThePlayer : public Component {
 public:
  explicit FramesThePlayer(UiRect& target) : m_Target(target) {}

  void OnLateFrame() override {
    // From the robot's middle, past its rings on every side.
    constexpr Vec3 kReach{1.7f, 1.5f, 0};
    const auto game = GameMgr::Instance();
    const Canvas* canvas = Canvas::TryCurrent();
    const auto* space = GetNode().TryGet<UiRect>();
    if (!game || !canvas || !space || !m_Target) return;
    const Vec3 robot = game->CurPlayerObj().GetNode().DrawnPosition();
    const Camera& world = Camera::Main();
    Vec2 low, high;
    if (!space->ScreenToLocal(world.WorldToScreen(robot - kReach), canvas->GetCamera(), low) ||
        !space->ScreenToLocal(world.WorldToScreen(robot + kReach), canvas->GetCamera(), high)) {
      return;
    }
    m_Target->SetAnchor({0.5f, 0.5f})
        .SetSizeDelta({std::abs(high.x - low.x), std::abs(high.y - low.y)})
        .SetAnchoredPosition((low + high) / 2 - space->LocalBounds().Center());
  }

 private:
  Handle<UiRect> m_Target;
};

// The targets are hidden rects, some of them inside the widgets of other forms.
void AddTargets(GuideForm& form) {
  Node& node = form.GetNode();
  const Node& ui = *node.Parent();
  const auto at = [&](const Place& place) -> UiRect& {
    return AddRect(node, "Target", place).Get<UiRect>();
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
  rects[kGuideCharges] = at({});
  node.Add<FramesThePlayer>(*rects[kGuideCharges]);
  // The last two let the player at all the controls. The drop lesson frames the lowest platforms
  // with both controls, far enough inside the screen for its pulse to stay on it; the gun's frame
  // lies off the screen all round.
  rects[kGuideDrop] = at({}).SetAnchors({0.05f, 0.03f}, {0.95f, 0.54f});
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

// A hand whose fingertip is on its node, with a ring that shows while it presses.
Node& AddHand(Node& parent, const char* name, Vec2 position, Vec2 anchor) {
  Node& hand = AddRect(parent, name, {position, {}, anchor}).AddChild("Hand");
  hand.AddChild("Touch").Add<Disc>(38, Palette::kYellow, 8);
  AddIcon(hand, "Picture", "ui/hand", {{21, -71}, {160, 160}});
  hand.opacity = 0;
  return hand;
}

StateMachine& AddGestures(Node& form) {
  Node& node = AddCover(form, "Gesture");
  Node& left = AddHand(node, "Stick", {270, 230}, Anchor::kBottomLeft);
  Node& right = AddHand(node, "Jump", {-250, 220}, Anchor::kBottomRight);
  const Keys<float> shown{{0, 1}};
  const Keys<Vec2> pullDown{{0.2f, {}}, {0.6f, {0, -100}}, {1.4f, {0, -100}}, {1.6f, {}}};
  const auto tap = [&](Clip& clip, float time) {
    clip.Fade(right, shown)
        .Move(right, {{time - 0.3f, {24, -36}}, {time, {}}, {time + 0.4f, {24, -36}}})
        .Scale(right.Find("Touch"), {{time - 0.05f, 0}, {time + 0.3f, 1.6f, Ease::OutQuad}})
        .Fade(right.Find("Touch"), {{time, 1}, {time + 0.4f, 0}});
  };

  auto& machine = node.Add<StateMachine>();
  machine.AddState("Sideways", 2)
      .Looping()
      .Fade(left, shown)
      .Move(left, {{0, {}}, {0.5f, {130, 0}}, {1.5f, {-130, 0}}, {2, {}}});
  machine.AddState("Down", 1.6f).Looping().Fade(left, shown).Move(left, pullDown);
  tap(machine.AddState("Tap", 1).Looping(), 0.4f);
  tap(machine.AddState("DownAndTap", 1.6f).Looping().Fade(left, shown).Move(left, pullDown), 0.95f);
  machine.AddTransition(StateMachine::kAnyState, "Down").OnTrigger("2");
  machine.AddTransition(StateMachine::kAnyState, "Tap").OnTrigger("3");
  machine.AddTransition(StateMachine::kAnyState, "DownAndTap").OnTrigger("4");
  return machine;
}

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
  frame.Add<Image>(Palette::kYellow, 6, 5);
  mask._targetArea = frame.Get<UiRect>();
  form.m_Mask = mask;

  AddTargets(form);
  AddTexts(form);
  form.m_GuideAnim = AddGestures(node);
  form.m_WaiteSld = AddBar(AddRect(node, "WaitLine", kUnderText), {360, 12},
                           {.value = Palette::kYellow, .hasTrail = false});
  form.m_NextBtn = AddButton(node, "NextBtn", kUnderText, "GuideNextKEY", ButtonStyle::Primary);
  AddEndPanel(form);
  form.m_Blocker = AddVeil(AddCover(*node.Parent(), "GuideBlocker"), 0).GetNode();
}

}  // namespace ringfall
