/*
 * Checks the helpers that scenes lean on: single managers, tagged log lines, colours, curves,
 * aiming, tweens, layers and lists. Most tests put nodes into the scene of SceneTest and then run
 * frames or seconds, because destruction, tweens and counts take effect as time passes. Messages
 * are read from the fixture's log, where TakeErrors holds the errors apart from the ordinary
 * lines.
 */
#include <set>

#include "engine/canvas/graphics.h"
#include "engine/render/shapes.h"
#include "engine/scene_test.h"
#include "foundation/extenstion.h"
#include "foundation/quon_debug.h"
#include "foundation/scene_singleton.h"
#include "foundation/util_base.h"

namespace ringfall {
namespace {

using Lines = std::vector<std::string>;
using Helpers = SceneTest;

struct Registering : SceneSingleton<Registering> {
  void OnCreate() override { InitializeInstance(); }
};
// Unlike Registering, it does not announce itself, so Instance has to search the scene.
struct Silent : SceneSingleton<Silent> {};

TEST_F(Helpers, TheFirstManagerStaysAndASecondDestroysItsNode) {
  Registering& first = AddNode().Add<Registering>();
  const Handle<Node> second = AddNode().Add<Registering>().GetNode();
  // Registering the same manager again must not make it destroy its own node.
  first.InitializeInstance();
  RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(Registering::Instance().Get(), &first);

  first.GetNode().Destroy();
  // The successor arrives before a frame has run since the first was destroyed, and must not be
  // taken for a second manager.
  Registering& successor = AddNode().Add<Registering>();
  RunFrames(1);
  EXPECT_EQ(Registering::Instance().Get(), &successor);
}

TEST_F(Helpers, AnUnregisteredManagerIsFoundAndAMissingOneFailsSafely) {
  Silent& manager = AddNode().Add<Silent>();
  manager.GetNode().SetActive(false);
  EXPECT_THROW(Silent::Instance()->GetNode(), std::exception);
  EXPECT_EQ(log.TakeErrors(), Lines{"No instance of Silent found in the scene!"});

  manager.GetNode().SetActive(true);
  EXPECT_EQ(Silent::Instance().Get(), &manager);
  manager.GetNode().SetActive(false);
  // Once found, the manager is remembered, so switching its node off no longer hides it.
  EXPECT_EQ(Silent::Instance().Get(), &manager);
}

TEST_F(Helpers, LogLinesCarryTheirTagTraceAndLevel) {
  QuonDebug::Log("bare", AddNode());
  QuonDebug::LogError(4.5f, "trace");
  QuonDebug::LogGreen(7, "trace");
  QuonDebug::Error("x");
  // LogError writes an ordinary line without its trace, while LogGreen appends it. A first
  // argument of "bare" with a node gets no tag.
  EXPECT_EQ(log.lines, (Lines{"bare", "[QU] 4.5", "[QU] 7 \n \ntrace"}));
  EXPECT_EQ(log.TakeErrors(), Lines{"[QU] x \n \n"});
}

TEST_F(Helpers, ATraceLineBecomesALinkOnlyWhenItNamesALine) {
  EXPECT_EQ(QuonDebug::GetRealFileName("Gun2.Fire () (at src/gun2.cpp:140)"),
            R"(Gun2.Fire () (at <a href="src/gun2.cpp" line="140">src/gun2.cpp:140</a>))");
  // Digits alone are not enough, nor is a place without a line number.
  for (const char* line : {"", "Fire 12", "Gun2 (at nowhere)"}) {
    EXPECT_EQ(QuonDebug::GetRealFileName(line), line);
  }
  EXPECT_EQ(QuonDebug::ParseFileLineStartIndex("no digits"), -1);
  EXPECT_EQ(QuonDebug::ParseFileLineStartIndex("12"), 0);
}

TEST_F(Helpers, NumbersReadWithoutNoiseAndColoursWithTheirAlpha) {
  // 1.1f * 3 is slightly more than 3.3 as a float, and that excess must not show. Negative zero
  // loses its sign and large numbers get no exponent.
  EXPECT_EQ((Lines{ToText(5.f), ToText(1.1f * 3), ToText(-0.f), ToText(120000.f)}),
            (Lines{"5", "3.3", "0", "120000"}));
  EXPECT_EQ(UtilBase::ColorUtil::TryParseHtmlString("00C7FF"), Color::Rgb(0x00C7FF));
  EXPECT_EQ(UtilBase::ColorUtil::TryParseHtmlString("FF5D5D55"),
            Color::Rgb(0xFF5D5D, 0x55 / 255.f));
  EXPECT_EQ(UtilBase::ColorUtil::WhitClear(), kWhite.WithAlpha(0));
}

TEST_F(Helpers, PathsLeaveOutTheStartAndEndOnTheTarget) {
  using namespace UtilBase::Vector3Util;
  // Two steps give the points at 1/2 and 1. Halfway, a quadratic curve takes half of its control
  // point and a quarter of the end, so (2.5, 10) means a control point at (0, 20).
  EXPECT_EQ(Bezier2PathFromUp({}, {10, 0}, 2), (std::vector<Vec3>{{2.5f, 10}, {10, 0}}));
  EXPECT_EQ(Bezier2Path({1, 2}, {7, 3}, 1), (std::vector<Vec3>{{7, 3}}));
  EXPECT_TRUE(Bezier2Path({1, 2}, {7, 3}, 0).empty());
  // Angles turn from the up axis: 90 degrees points left, and two units from x = 1 end at -1. The
  // depth is dropped.
  EXPECT_TRUE(NearlyEqual(EulToV3({1, 2, 5}, 90, 2), {-1, 2, 0}));

  float furthest = 0;
  for (int i = 0; i < 200; ++i) {
    // Measures from the midpoint (1, 5, 3). Over 400 draws the widest offset has to come close to
    // 3 on x or y, with none on z.
    const Vec3 stray = GetBezier2ControlPoint({0, 0, 2}, {2, 10, 4}) - Vec3(1, 5, 3);
    furthest = std::max({furthest, std::abs(stray.x), std::abs(stray.y)});
    EXPECT_EQ(stray.z, 0);
  }
  EXPECT_NEAR(furthest, 2.95f, 0.051f);
}

TEST_F(Helpers, AimingPointsTheUpAxisEvenBelowAMirroredParent) {
  Node& parent = AddNode({1, 1});
  // Half a turn about y mirrors the x axis of whatever is below the parent.
  Extenstion::RotateToEuler(parent, {0, -180, 0});
  Node& gun = parent.AddChild("Gun");
  // From (1, 1) the target lies (3, 4) away, a distance of 5, hence (0.6, 0.8). Its depth of 9
  // plays no part.
  Extenstion::RotateTo(gun, {4, 5, 9});
  EXPECT_LT(Distance(gun.Up(), {0.6f, 0.8f}), 1e-4f);

  Extenstion::DORotateTo(gun, {-5, 1}, 0.2f);
  // The direction is fixed when the tween starts. Worked out again from (-5, 20), it would point
  // down.
  parent.SetPosition({-5, 20});
  RunSeconds(0.3f);
  EXPECT_LT(Distance(gun.Up(), {-1, 0}), 1e-4f);
}

TEST_F(Helpers, BothEndsOfAShapeMoveTogether) {
  Line& line = AddNode().Add<Line>(Vec3{}, Vec3{}, 1.f);
  Disc& disc = AddNode().Add<Disc>(1.f);
  Extenstion::DOStartEnd(line, {1, 0}, {2, 0}, 0.5f);
  const Tween arc = Extenstion::DOStartEnd(disc, 1, 2, 0.5f);
  RunSeconds(0.25f);
  EXPECT_GT(line.start.x, 0.1f);
  // Both ends start at zero and share their progress, so the end stays twice as far along as the
  // start.
  EXPECT_FLOAT_EQ(line.end.x, 2 * line.start.x);
  RunSeconds(0.3f);
  EXPECT_TRUE(arc.IsComplete());
  EXPECT_EQ(Vec2(disc.startAngle, disc.endAngle), Vec2(1, 2));
}

TEST_F(Helpers, ACountShowsOneNumberAFrame) {
  Node& node = AddNode();
  node.Add<UiRect>();
  Text& text = node.Add<Text>("old", 20.f);
  EXPECT_TRUE(Extenstion::NumbersDOText(text, -1, 9).IsComplete());
  EXPECT_EQ(text.GetText(), "old");

  const Task count = Extenstion::NumbersDOText(text, 3, 9);
  Lines shown;
  // The first number is there before a frame has run. The limit of 10 ends the loop if the count
  // does not.
  for (int i = 0; i < 10 && count.IsRunning(); ++i) {
    shown.push_back(text.GetText());
    RunFrames(1);
  }
  EXPECT_EQ(shown, (Lines{"0", "1", "2", "3"}));

  const Task longCount = Extenstion::NumbersDOText(text, 9999, 9);
  // One number a frame would take over 160 seconds at 60 frames a second, so a long count has to
  // take larger steps.
  RunSeconds(5);
  EXPECT_TRUE(longCount.IsComplete());
  EXPECT_EQ(text.GetText(), "9999");
}

TEST_F(Helpers, LayersMatchByName) {
  Node& node = AddNode();
  node.SetLayer("Wall");
  EXPECT_TRUE(Extenstion::IsSameLayers(node, {"Floor", "Wall"}));
  EXPECT_FALSE(Extenstion::IsSameLayers(node, {}));
  EXPECT_FALSE(Extenstion::IsSameLayer(AddNode(), "NoSuchLayer"));
}

TEST_F(Helpers, ListOperations) {
  std::vector<int> list{1, 2, 1};
  Extenstion::TryAdd(list, 2);
  Extenstion::TryRemove(list, 9);
  // Only the first 1 goes, leaving {2, 1}.
  Extenstion::TryRemove(list, 1);
  Extenstion::TryAdd(list, 3);
  EXPECT_EQ(list, (std::vector{2, 1, 3}));

  std::set<int> picks;
  std::set<std::vector<int>> orders;
  // Three items have 3! = 6 orders; 500 tries make it all but certain that each turns up.
  for (int i = 0; i < 500; ++i) {
    picks.insert(Extenstion::GetRandom(list));
    std::vector<int> shuffled = list;
    Extenstion::ShuffleArray(shuffled);
    orders.insert(shuffled);
  }
  EXPECT_EQ(picks.size(), 3u);
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_THROW(Extenstion::GetRandom(std::vector<int>{}), std::out_of_range);
}

}  // namespace
}  // namespace ringfall
