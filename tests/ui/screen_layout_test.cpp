#include <fmt/format.h>

#include <map>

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
                                         Device{1280, 720, 0}, Device{1280, 720, 1},
                                         Device{2400, 1080, 0}, Device{2400, 1080, 1},
                                         Device{2520, 1080, 0}, Device{2520, 1080, 1}),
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

// At either wall, on the floor and on the ledge beside it, the robot's rings are drawn whole: the
// view keeps room for them beyond the walls at every aspect.
TEST_P(ScreenLayoutTest, TheRobotsRingsStayOnScreenAtEitherWall) {
  StartQuietRound();
  Launched();
  // Each gauge shown: hit points, ball charges, and kills toward the next passive skill.
  Player().ChangePoints(PlayerAtrbType::MaxHP, 4);
  Player().AddKilledNum(5);
  ASSERT_TRUE(Player().HUD().KilledSld->GetNode().IsActive());
  // The rings' node leaves the robot for the arena once it starts, and its gauges follow the robot.
  const Node& gauges = Player().GetNode().Parent()->Find("PlayerHUD/Gauges");
  const Vec2 screen = settings.screenSize;
  // Where the robot is dropped, next to each wall: onto the floor, and onto the ledge.
  constexpr float kNearWall = 13.5f, kAboveFloor = -1, kAboveLedge = 4;
  for (const float side : {-1.f, 1.f}) {
    for (const float height : {kAboveFloor, kAboveLedge}) {
      const std::string where = fmt::format("{}_{}", side < 0 ? "left" : "right",
                                            height == kAboveFloor ? "floor" : "ledge");
      SCOPED_TRACE(where);
      Player().GetNode().Place({side * kNearWall, height});
      const KeyName toWall = side < 0 ? KeyName::Left : KeyName::Right;
      KeyDown(toWall);
      RunSeconds(1);
      ASSERT_GT(std::abs(Player().Position().x), 14.5f) << "the robot did not reach the wall";
      int arcs = 0;
      Follow(0.5f, [&] {
        arcs = 0;
        const Camera& camera = Camera::Main();
        std::vector<Disc*> discs;
        for (const char* ring : {"HPSld", "BallingSld", "KilledSld", "InvsbSld"}) {
          std::ranges::copy(gauges.Find(ring).GetAllBelow<Disc>(), std::back_inserter(discs));
        }
        for (const Disc* disc : discs) {
          const Node& node = disc->GetNode();
          if (!node.IsActiveInHierarchy() || disc->startAngle == disc->endAngle) continue;
          ++arcs;
          // The outer edge of the arc, on the screen.
          const float reach = disc->radius + disc->thickness / 2;
          constexpr int kSteps = 24;
          Bounds drawn{screen, {}};
          for (int step = 0; step <= kSteps; ++step) {
            const float angle = Lerp(disc->startAngle, disc->endAngle, float(step) / kSteps);
            const Vec2 seen = camera.WorldToScreen(node.WorldTransform().Point(
                Vec3{std::cos(angle) * reach, std::sin(angle) * reach, 0}));
            drawn = {{std::min(drawn.min.x, seen.x), std::min(drawn.min.y, seen.y)},
                     {std::max(drawn.max.x, seen.x), std::max(drawn.max.y, seen.y)}};
          }
          EXPECT_TRUE(Within(drawn, {{0, 0}, screen}))
              << node.Parent()->Name() << "/" << node.Name() << " at " << Describe(drawn)
              << " on a screen of " << screen.x << "x" << screen.y;
        }
      });
      KeyUp(toWall);
      EXPECT_GE(arcs, 8) << "the rings were not seen";
      Shot(Named("rings_" + where));
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace ringfall
