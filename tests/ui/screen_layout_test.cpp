#include <fmt/format.h>

#include <map>
#include <optional>

#include "battle/progression/configs.h"
#include "battle/progression/round_save_data.h"
#include "engine/host/locale.h"
#include "engine/host/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "foundation/util_base.h"
#include "harness/tutorial_pilot.h"
#include "ui/forms/game_form.h"
#include "ui/forms/guide_form.h"
#include "ui/forms/shop_form.h"
#include "ui/menu_test.h"
#include "ui/widgets/guide_mask.h"
#include "ui/widgets/player_atrb6_poly.h"
#include "ui/widgets/shape_ring_sld.h"
#include "ui/widgets/upgrade_panel.h"

namespace ringfall {
namespace {

using UtilBase::LangUtil::GetStr;

struct Device {
  int width, height, language;

  friend std::ostream& operator<<(std::ostream& out, const Device& device) {
    return out << device.width << "x" << device.height << (device.language ? "_zh" : "_en");
  }
};

Bounds Grown(const Bounds& box, float by) {
  return {box.min - Vec2{by, by}, box.max + Vec2{by, by}};
}

// The box that holds both.
Bounds Joined(const Bounds& a, const Bounds& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool Apart(const Bounds& a, const Bounds& b) {
  return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
}

// Give or take what rounding leaves of an edge laid against another.
bool Within(const Bounds& inner, const Bounds& outer) {
  const Bounds room = Grown(outer, 0.01f);
  return room.Contains(inner.min) && room.Contains(inner.max);
}

std::string Describe(const Bounds& box) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", box.min.x, box.min.y, box.max.x,
                     box.max.y);
}

const Node& CanvasNode() { return Canvas::Current().GetNode(); }
Bounds Screen() { return CanvasNode().Get<UiRect>().LocalBounds(); }

// A node's rect on the canvas, grown to the boxes that it draws beyond it.
Bounds Drawn(const Node& node) {
  const UiRect& rect = node.Get<UiRect>();
  const Bounds bounds = rect.BoundsIn(CanvasNode());
  const float scale = bounds.Size().x / rect.Size().x;
  Vec2 half = bounds.Size() / 2;
  for (const Drawable* drawn : node.Drawables()) {
    if (const auto* box = dynamic_cast<const Rectangle*>(drawn)) {
      const Vec2 reach = (box->size + Vec2{box->thickness, box->thickness}) * scale / 2;
      half = {std::max(half.x, reach.x), std::max(half.y, reach.y)};
    }
  }
  return {bounds.Center() - half, bounds.Center() + half};
}

float SeenOpacity(const Node& node) {
  float opacity = 1;
  for (const Node* at = &node; at; at = at->Parent()) opacity *= at->opacity;
  return opacity;
}

// What stands in the way of what at every screen from 4:3 to 21:9, in both languages: each check
// follows a situation for a while, frame by frame, on the rects as they are drawn.
class ScreenLayoutTest : public MenuTest, public testing::WithParamInterface<Device> {
 protected:
  void SetUp() override {
    settings.screenSize = Vec2(GetParam().width, GetParam().height);
    sdk.locale = std::to_string(GetParam().language);
  }

  void Launched() { ASSERT_EQ(Locale::Selected(), GetParam().language); }

  std::string Named(const std::string& what) const {
    return what + "_" + testing::PrintToString(GetParam());
  }

  // Runs a frame at a time and checks after each, up to the first fault.
  void Follow(float seconds, const std::function<void()>& check) {
    for (int frame = 0; frame < seconds / frameSeconds; ++frame) {
      RunFrames(1);
      if (!HasFailure()) check();
    }
  }

  static int Step() { return GameGuideMgr::GuideStep - 1; }
};

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest,
                         testing::Values(Device{1024, 768, 0}, Device{1024, 768, 1},
                                         Device{1280, 1024, 0}, Device{1280, 1024, 1},
                                         Device{1440, 900, 0}, Device{1440, 900, 1},
                                         Device{1280, 720, 0}, Device{1280, 720, 1},
                                         Device{2400, 1080, 0}, Device{2400, 1080, 1},
                                         Device{2520, 1080, 0}, Device{2520, 1080, 1},
                                         Device{2560, 1080, 0}, Device{2560, 1080, 1}),
                         testing::PrintToStringParamName());

// The hint leaves the button and its pulsing frame in sight, whether Continue is above it or not.
TEST_P(ScreenLayoutTest, TheShopLessonsHintLeavesTheButtonAndItsFrameInSight) {
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "with Continue" : "without Continue");
    Launch([saved] {
      PlayerServers::Init().SetGuideStep(Const::GuideP2Step);
      if (!saved) return;
      RoundSaveData run{3, PlayerData::Load(PlayerData::kPath)};
      run.PData.EnumToStr();
      Prefs::Write(Const::SaveData, run.ToJson());
    });
    Launched();
    ASSERT_EQ(Shown(Home().BtnResume), saved);
    const GuideForm& form = *UIMgr::GuideForm;
    ASSERT_TRUE(RunUntil([&] { return form.IsOpen() && Step() == kGuideOpenShop; }, 3));
    const Node& hint = form.m_GuideTxts[kGuideOpenShop]->GetNode();
    const UiRect& frame = *form.m_Mask->_targetArea;
    int seen = 0;
    // Through the text's pop and two whole pulses of the frame.
    Follow(2.5f, [&] {
      if (!frame.GetNode().IsActiveInHierarchy()) return;
      ++seen;
      const Bounds text = Drawn(hint);
      const Bounds button = Home().BtnIntensify->GetNode().Get<UiRect>().BoundsIn(CanvasNode());
      // The frame swells by a tenth, and its line is drawn across its edge.
      const Bounds now = frame.BoundsIn(CanvasNode());
      const Vec2 half = now.Size() / 2 * 1.1f / frame.GetNode().LocalScale().x;
      const Bounds swollen = Grown({now.Center() - half, now.Center() + half}, 4);
      EXPECT_TRUE(Within(text, Screen())) << Describe(text);
      EXPECT_TRUE(Apart(text, button)) << Describe(text) << " over the button " << Describe(button);
      EXPECT_TRUE(Apart(text, swollen))
          << Describe(text) << " over the frame " << Describe(swollen);
    });
    EXPECT_TRUE(HasFailure() || seen > 60) << "the frame showed for " << seen << " frames";
    Shot(Named(saved ? "shop_hint_continue" : "shop_hint"));
    if (HasFailure()) return;
  }
}

// The toast after a purchase, and the one over the advert offer, leave the title, the panels and
// the box readable.
TEST_P(ScreenLayoutTest, ToastsLeaveTheShopsTitlePanelsAndBoxInSight) {
  LaunchWithCoins(GameCfg::Load(GameCfg::kPath).CoinCosts.At(4));
  Launched();
  Press(Home().BtnIntensify);
  RunSeconds(0.4f);
  const ShopForm& shop = *UIMgr::ShopForm;
  const Node& title = shop.GetNode().Find("ShopKEY");
  const auto expectClear = [&](const MsgPop& toast) {
    const Bounds body = toast.GetNode().Find("Panel").Get<UiRect>().BoundsIn(CanvasNode());
    const Bounds plate = Grown(body, 12);  // with its glow
    std::vector<std::pair<const char*, Bounds>> others = {
        {"the title", title.Get<UiRect>().BoundsIn(CanvasNode())},
        {"the panels", shop.m_PanelsScroll->GetNode().Get<UiRect>().BoundsIn(CanvasNode())}};
    if (MsgChackBox::IsShown()) {
      others.emplace_back(
          "the box",
          MsgChackBox::init->GetNode().Find("Panel").Get<UiRect>().BoundsIn(CanvasNode()));
    }
    // It slides off at the top as it fades away.
    EXPECT_TRUE(SeenOpacity(toast.GetNode()) < 0.5f || Within(body, Screen())) << Describe(body);
    for (const auto& [what, box] : others) {
      EXPECT_TRUE(Apart(plate, box)) << Describe(plate) << " over " << what << " " << Describe(box);
    }
  };
  const auto followToast = [&](const std::string& text, const std::string& shot) {
    ASSERT_TRUE(RunUntil([] { return MsgPop::instans && MsgPop::instans->IsRunning(); }, 3));
    ASSERT_EQ(MsgPop::instans->popText->GetText(), text);
    const Handle<MsgPop> toast = MsgPop::instans;
    float lived = 0;
    for (; toast; lived += frameSeconds) {
      if (std::abs(lived - 0.5f) < frameSeconds / 2) Shot(Named(shot));
      if (!HasFailure()) expectClear(*toast);
      RunFrames(1);
    }
    EXPECT_GT(lived, 1.5f);
  };

  Press(UIMgr::ShopForm->m_Panels[0]->m_GetBetterBtn);
  Answer(true);
  followToast(GetStr("UpgradeSUCCESSKEY"), "shop_toast");

  // With no coins left, the next purchase offers an advert, which fails.
  const UpgradePanel& second = *UIMgr::ShopForm->m_Panels[1];
  Press(&second);
  RunSeconds(0.4f);
  Press(second.m_GetBetterBtn);
  sdk.ads = FakeSdk::Ads::Fail;
  Answer(true);
  followToast(GetStr("ADLoadingKEY"), "box_toast");
}

// Every hand of the controls lesson is drawn whole, however far its gesture takes it.
TEST_P(ScreenLayoutTest, TheControlsLessonsHandsStayOnScreen) {
  Launch();
  Launched();
  const Node& gestures = UIMgr::GuideForm->m_GuideAnim->GetNode();
  // The lowest that a hand came at each step.
  std::map<int, float> lowest;
  for (int i = 0; i < 40 && Step() < kGuideGun; ++i) {
    RunSeconds(0.7f);
    const int step = Step();
    // Longer than the slowest gesture's loop.
    Follow(2.2f, [&] {
      for (const Image* picture : gestures.GetAllBelow<Image>()) {
        const Node& node = picture->GetNode();
        if (!node.IsActiveInHierarchy() || SeenOpacity(node) <= 0) continue;
        const Bounds drawn = node.Get<UiRect>().BoundsIn(CanvasNode());
        EXPECT_TRUE(Within(drawn, Screen()))
            << "at step " << step << ", " << node.Parent()->Parent()->Name() << "'s hand at "
            << Describe(drawn) << " on " << Describe(Screen());
        const auto [at, first] = lowest.try_emplace(step, drawn.min.y);
        if (!first && drawn.min.y >= at->second) continue;
        at->second = drawn.min.y;
        if (step == kGuideCrouch) Shot(Named("crouch_hand"));
      }
    });
    if (HasFailure()) return;
    FollowTutorial(*this);
  }
  ASSERT_EQ(Step(), kGuideGun);
  EXPECT_TRUE(lowest.contains(kGuideCrouch));
  EXPECT_TRUE(lowest.contains(kGuideDrop));
}

// The small chart in its corner fades while the robot is behind it, wherever the screen puts the
// corner over the arena; the big one, over the paused game, does not.
TEST_P(ScreenLayoutTest, TheChartGivesWayToTheRobotBehindIt) {
  StartQuietRound();
  Launched();
  const GameForm& form = *UIMgr::GameForm;
  const Node& chart = form.Player6Poly->GetNode();
  const Node& plate = chart.Find("Bed");
  const Node& web = chart.Find("Grid");
  const auto hold = [this](const std::function<Vec3()>& where) {
    afterFrame = [where] { Player().GetNode().Place(where()); };
    RunSeconds(0.6f);
  };
  // The point of the arena that is seen behind a share of the plate's height below its middle,
  // moved down by `below` world units.
  const auto behindPlate = [&plate](float share, float below) {
    return [&plate, share, below] {
      const UiRect& rect = plate.Get<UiRect>();
      const float half = rect.BoundsIn(CanvasNode()).Size().y / 2 * Canvas::PixelsPerUnit();
      const Camera& camera = Camera::Main();
      const Vec2 point = rect.ScreenCenter() - Vec2{0, half * share};
      return camera.ScreenToWorld(point, -camera.GetNode().Position().z) - Vec3{0, below, 0};
    };
  };
  RunSeconds(1);
  ASSERT_EQ(SeenOpacity(plate), 1);

  for (const auto& [share, below] : {std::pair{0.f, 0.f}, std::pair{1.f, 0.5f}}) {
    SCOPED_TRACE(below > 0 ? "just below its lower edge" : "behind its middle");
    hold(behindPlate(share, below));
    EXPECT_LT(SeenOpacity(plate), 0.5f);
    EXPECT_LT(SeenOpacity(web), 0.5f);
    if (below == 0) Shot(Named("chart_gives_way"));
  }
  hold([] { return Const::PlayerStartPos; });
  EXPECT_EQ(SeenOpacity(plate), 1);

  // Paused while it has faded, it comes back whole as it grows, and stays so.
  hold(behindPlate(0, 0));
  UIMgr::GameForm->OnPauseClick();
  hold(behindPlate(0, 0));
  EXPECT_EQ(SeenOpacity(web), 1) << "the big chart dims";
  Shot(Named("chart_paused"));
  afterFrame = {};
}

// The robot's gauges as drawn: each arc's middle line on the screen, and its half width there.
struct RingArc {
  std::string name;
  std::vector<Vec2> line;
  float halfWidth = 0;
  // Its outer edge, and all of it.
  Bounds outer, extent;
};

std::vector<RingArc> SeeRings(const Node& gauges, Vec2 screen) {
  constexpr int kSteps = 48;
  const Camera& camera = Camera::Main();
  std::vector<RingArc> arcs;
  for (const char* ring : {"HPSld", "BallingSld", "KilledSld", "InvsbSld"}) {
    for (const Disc* disc : gauges.Find(ring).GetAllBelow<Disc>()) {
      const Node& node = disc->GetNode();
      if (!node.IsActiveInHierarchy() || disc->startAngle == disc->endAngle || disc->color.a <= 0 ||
          SeenOpacity(node) <= 0) {
        continue;
      }
      const auto seen = [&](float angle, float radius) {
        return camera.WorldToScreen(node.WorldTransform().Point(
            Vec3{std::cos(angle) * radius, std::sin(angle) * radius, 0}));
      };
      RingArc arc{ring};
      arc.outer = {screen, {}};
      for (int step = 0; step <= kSteps; ++step) {
        const float angle = Lerp(disc->startAngle, disc->endAngle, float(step) / kSteps);
        arc.line.push_back(seen(angle, disc->radius));
        const Vec2 edge = seen(angle, disc->radius + disc->thickness / 2);
        arc.outer = Joined(arc.outer, {edge, edge});
      }
      arc.halfWidth =
          Distance(seen(disc->startAngle, disc->radius + disc->thickness / 2), arc.line.front());
      arc.extent = {arc.line.front(), arc.line.front()};
      for (const Vec2 point : arc.line) arc.extent = Joined(arc.extent, {point, point});
      arc.extent = Grown(arc.extent, arc.halfWidth);
      arcs.push_back(std::move(arc));
    }
  }
  return arcs;
}

// How far a screen point lies from a box: negative within it.
float GapTo(const Bounds& box, Vec2 point) {
  const Vec2 out{std::max(box.min.x - point.x, point.x - box.max.x),
                 std::max(box.min.y - point.y, point.y - box.max.y)};
  const float outside = Vec2{std::max(out.x, 0.f), std::max(out.y, 0.f)}.Length();
  return outside + std::min(std::max(out.x, out.y), 0.f);
}

// What a drawable of the interface covers on the screen: how far a point lies from it, in pixels,
// at most 0 on it, and a box that holds all of it.
struct Cover {
  std::function<float(Vec2)> gap;
  Bounds extent;
};

// None for the shapes that only lie within a box or disc of their own piece.
std::optional<Cover> SeeCover(const Drawable& drawn) {
  const Node& node = drawn.GetNode();
  const Camera& camera = Canvas::Current().GetCamera();
  const auto seen = [&](Vec2 local) {
    return camera.WorldToScreen(node.WorldTransform().Point(Vec3(local)));
  };
  const auto length = [&](float units) { return Distance(seen({units, 0}), seen({})); };
  if (const auto* disc = dynamic_cast<const Disc*>(&drawn)) {
    const Vec2 centre = seen({});
    const float radius = length(disc->radius + disc->thickness / 2);
    return Cover{[=](Vec2 point) { return Distance(point, centre) - radius; },
                 Grown({centre, centre}, radius)};
  }
  if (const auto* line = dynamic_cast<const Line*>(&drawn)) {
    const Vec2 from = seen(line->start.XY()), to = seen(line->end.XY());
    const float half = length(line->width / 2);
    return Cover{[=](Vec2 point) {
                   const Vec2 along = to - from;
                   const float share =
                       Clamp01((point - from).Dot(along) / std::max(along.Dot(along), 1e-6f));
                   return Distance(point, from + along * share) - half;
                 },
                 Grown(Joined({from, from}, {to, to}), half)};
  }
  const auto* graphic = dynamic_cast<const Graphic*>(&drawn);
  if (!graphic) return std::nullopt;
  const auto [low, high] = graphic->Rect().LocalBounds();
  Bounds box{seen(low), seen(low)};
  for (const Vec2 corner : {Vec2{low.x, high.y}, Vec2{high.x, low.y}, high}) {
    const Vec2 at = seen(corner);
    box = Joined(box, {at, at});
  }
  const auto* image = dynamic_cast<const Image*>(graphic);
  if (!image || image->sprite || image->outline <= 0) {
    return Cover{[=](Vec2 point) { return GapTo(box, point); }, box};
  }
  // An outline alone, drawn across the box's edge.
  const float half = length(image->outline / 2);
  return Cover{[=](Vec2 point) {
                 return std::max(GapTo(Grown(box, half), point), -GapTo(Grown(box, -half), point));
               },
               Grown(box, half)};
}

// At either wall, on the floor and on the ledge beside it, and in the middle of the floor under the
// bars of a boss or a hold zone, the robot's rings are drawn whole: the view keeps room for them
// beyond the walls at every aspect. And whatever lies over play there and covers a ring, the pads,
// the chart, the bars or the first lesson's hands and frame, has faded.
TEST_P(ScreenLayoutTest, TheRobotsRingsStayInSightAtEitherWall) {
  enum class Bars { None, Boss, Hold };
  struct Situation {
    const char* name;
    bool lesson;  // in the first lesson of the tutorial rather than in a round
    Vec2 dropAt;
    std::optional<KeyName> run;  // into the wall that way, or else standing
    Bars bars = Bars::None;
  };
  // Next to each wall, onto the floor and onto the ledge; or on the floor in the middle, under the
  // boss's bars, and under the hold bar's reward at its right end.
  constexpr float kNearWall = 13.5f, kFloor = -1, kLedge = 4;
  // The lesson comes first, on a profile that has not had it.
  const Situation situations[] = {
      {"lesson_left_floor", true, {-kNearWall, kFloor}, KeyName::Left},
      {"lesson_right_floor", true, {kNearWall, kFloor}, KeyName::Right},
      {"left_floor", false, {-kNearWall, kFloor}, KeyName::Left},
      {"left_ledge", false, {-kNearWall, kLedge}, KeyName::Left},
      {"right_floor", false, {kNearWall, kFloor}, KeyName::Right},
      {"right_ledge", false, {kNearWall, kLedge}, KeyName::Right},
      {"under_boss_bars", false, {0, kFloor}, {}, Bars::Boss},
      {"under_hold_reward", false, {5, kFloor}, {}, Bars::Hold},
  };
  const Vec2 screen = settings.screenSize;
  std::optional<bool> inLesson;
  for (const Situation& situation : situations) {
    SCOPED_TRACE(situation.name);
    if (inLesson != situation.lesson) {
      inLesson = situation.lesson;
      if (situation.lesson) {
        Launch();
        ASSERT_TRUE(RunUntil([] { return UIMgr::GuideForm->IsOpen() && Step() == kGuideMove; }, 3));
      } else {
        StartQuietRound();
      }
      Launched();
      // Each gauge shown: hit points, ball charges, and kills toward the next passive skill.
      Player().ChangePoints(PlayerAtrbType::MaxHP, 4);
      Player().AddKilledNum(5);
      ASSERT_TRUE(Player().HUD().KilledSld->GetNode().IsActive());
    }
    GameForm& form = *UIMgr::GameForm;
    if (situation.bars == Bars::Boss) {
      form.SetBossUIAct(true);
      form.StartBossHPUI();
    } else if (situation.bars == Bars::Hold) {
      form.ActHoldUI();
      form.SetHoldProgess(0.5f, true);
    }
    Player().GetNode().Place(Vec3(situation.dropAt));
    if (situation.run) KeyDown(*situation.run);
    RunSeconds(1);
    if (situation.run) {
      ASSERT_GT(std::abs(Player().Position().x), 14.5f) << "the robot did not reach the wall";
    }

    // The rings' node leaves the robot for the arena once it starts, and its gauges follow it.
    const Node& gauges = Player().GetNode().Parent()->Find("PlayerHUD/Gauges");
    const GuideForm& guide = *UIMgr::GuideForm;
    const std::pair<const char*, const Node*> pieces[] = {
        {"the stick", &form.m_JsTrans->GetNode()},
        {"the jump button", &form.m_JumpBtn->GetNode()},
        {"the chart", &form.Player6Poly->GetNode()},
        {"the boss's bars", &*form.m_BossUIObj},
        {"the hold bar", &*form.m_HoldUIObj},
        {"the lesson's hands", &guide.m_GuideAnim->GetNode()},
        {"the lesson's frame", &guide.m_Mask->_targetArea->GetNode()},
    };
    // The worst of each fault over the time followed.
    struct Worst {
      float depth = 0;
      std::string part;
      float opacity = 0;
    };
    std::map<std::string, float> offScreen;
    std::map<std::string, Worst> covered;
    int arcs = 0;
    // Each frame, through every fault; in the lesson, for longer than its gesture takes to come
    // round.
    for (float seen = 0; seen < (situation.lesson ? 2.2f : 0.5f); seen += frameSeconds) {
      RunFrames(1);
      struct Seen {
        const char* what;
        const Node* node;
        Cover cover;
      };
      std::vector<Seen> over;
      for (const auto& [what, piece] : pieces) {
        for (const Drawable* drawn : piece->GetAllBelow<Drawable>()) {
          const Node& node = drawn->GetNode();
          if (!node.IsActiveInHierarchy() || drawn->color.a <= 0 || SeenOpacity(node) <= 0) {
            continue;
          }
          if (auto cover = SeeCover(*drawn)) over.push_back({what, &node, std::move(*cover)});
        }
      }
      const std::vector<RingArc> rings = SeeRings(gauges, screen);
      arcs = static_cast<int>(rings.size());
      for (const RingArc& ring : rings) {
        if (!Within(ring.outer, {{0, 0}, screen})) {
          const float out = std::max({-ring.outer.min.x, -ring.outer.min.y,
                                      ring.outer.max.x - screen.x, ring.outer.max.y - screen.y});
          float& worst = offScreen[ring.name];
          worst = std::max(worst, out);
        }
        for (const auto& [what, node, cover] : over) {
          if (Apart(ring.extent, cover.extent)) continue;
          float depth = 0;
          for (const Vec2 point : ring.line) {
            depth = std::max(depth, ring.halfWidth - cover.gap(point));
          }
          const float opacity = SeenOpacity(*node);
          if (depth <= 0 || opacity < 0.5f) continue;
          Worst& worst = covered[fmt::format("{} over {}", what, ring.name)];
          if (depth > worst.depth) worst = {depth, node->Name(), opacity};
        }
      }
    }
    if (situation.run) KeyUp(*situation.run);
    for (const auto& [ring, by] : offScreen) {
      ADD_FAILURE() << fmt::format("{} reaches {:.1f} px off a screen of {}x{}", ring, by, screen.x,
                                   screen.y);
    }
    for (const auto& [what, worst] : covered) {
      ADD_FAILURE() << fmt::format("{} by up to {:.1f} px, its {} at an opacity of {:.2f}", what,
                                   worst.depth, worst.part, worst.opacity);
    }
    EXPECT_GE(arcs, 8) << "the rings were not seen";
    Shot(Named(std::string("rings_") + situation.name));
    form.SetBossUIAct(false);
    form.m_HoldUIObj->SetActive(false);
  }
}

}  // namespace
}  // namespace ringfall
