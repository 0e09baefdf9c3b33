/*
 * Checks how scene nodes and their components live and die: the order of their steps, deferred
 * destruction, poses under a parent, smoothed physics motion and events. Small components append
 * to a string as their steps come, and a test runs frames and compares that string with the exact
 * text expected. The components keep a bare pointer to a string local to the test, so whatever
 * could still write to it has to be destroyed, and a frame run, before the test returns.
 */
#include "engine/core/asset_error.h"
#include "engine/core/event.h"
#include "engine/scene/position_constraint.h"
#include "engine/scene/template.h"
#include "engine/scene_test.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

using NodeTest = SceneTest;

class Diary : public Component {
 public:
  Diary(std::string* text, char name) : m_Text(text), m_Name(name) {}

 private:
  void Note(const char* step) { *m_Text += m_Name + std::string(step) + " "; }
  // Tells whether the tree was complete when the step came. Last is added after b, so b:whole
  // shows that creation waits until the whole template is built.
  void OnCreate() override { Note(GetNode().Parent()->TryFind("Last") ? ":whole" : ":create"); }
  void OnEnable() override { Note(":on"); }
  void OnStart() override { Note(":start"); }
  void OnFrame() override { Note(":frame"); }
  void OnDisable() override { Note(":off"); }
  void OnDestroy() override { Note(GetNode().ChildCount() ? ":gone+children" : ":gone"); }

  std::string* m_Text;
  char m_Name;
};

TEST_F(NodeTest, StepsRunInOrderFromCreationToDestruction) {
  std::string diary;
  Template::Register("Test/Pair", [&](Node& node) {
    node.Add<Diary>(&diary, 'a');
    Node& hidden = node.AddChild("Hidden");
    hidden.Add<Diary>(&diary, 'b');
    hidden.SetActive(false);
    node.AddChild("Last");
  });
  const Handle<Node> node = Template::Load("Test/Pair").Instantiate(Vec3{});
  EXPECT_EQ(std::exchange(diary, {}), "a:create b:whole a:on ");
  RunFrames(1);
  // Switched on after the frame and destroyed before the next, b gets on, off and gone, but
  // neither start nor frame.
  node->Find("Hidden").SetActive(true);
  EXPECT_EQ(std::exchange(diary, {}), "a:start a:frame b:on ");

  node->Find("Hidden").Destroy();
  node->Destroy();
  node->Destroy();
  // The second Destroy adds no steps. Until the frame ends the handle still leads to the node,
  // which already says it is not alive.
  EXPECT_TRUE(node && !node.IsAlive());
  RunFrames(1);
  EXPECT_EQ(diary, "b:off b:gone a:off a:gone+children ");
  EXPECT_FALSE(node);
  EXPECT_THROW(node->Name(), std::logic_error);
  EXPECT_THROW(Template::Load("Test/Missing"), AssetError);
}

// Takes its parent along, and leaves something behind both there and in the scene.
class Spiteful : public Component {
 public:
  explicit Spiteful(std::string* text) : m_Text(text) {}

 private:
  void OnDestroy() override {
    Node& parent = *GetNode().Parent();
    parent.Destroy();
    parent.AddChild("Stillborn").Add<Diary>(m_Text, 's');
    Scene::Current().Root().AddChild("Heir").Add<Diary>(m_Text, 'h');
  }

  std::string* m_Text;
};

TEST_F(NodeTest, DestroyStepMayDestroyAndCreate) {
  std::string diary;
  Node& parent = AddNode();
  parent.Add<Diary>(&diary, 'p');
  // Child is destroyed before the first frame, yet its destroy step comes after p:frame. The
  // parent's own steps follow h:on, so a Destroy called from within a step is queued too. No entry
  // of s appears: what is added to a dying parent never comes to life.
  parent.AddChild("Child").Add<Spiteful>(&diary).GetNode().Destroy();
  RunFrames(2);
  EXPECT_EQ(diary,
            "p:create p:on p:start p:frame h:create h:on p:off p:gone+children h:start h:frame ");
  EXPECT_EQ(scene.TakeCensus().nodes, 1u);
  // Heir's diary would otherwise write to the text after it is gone.
  scene.Root().Find("Heir").Destroy();
  RunFrames(1);
}

// Notes when it is freed.
class Mortal : public Component {
 public:
  Mortal(std::string* text, char name) : m_Text(text), m_Name(name) {}
  ~Mortal() override { *m_Text += m_Name; }

 private:
  std::string* m_Text;
  char m_Name;
};

// Nodes go at the frame's end in the order in which they were destroyed, each by itself unless an
// ancestor went before it, and the rest keep their order.
TEST_F(NodeTest, DestroyedNodesAreFreedInTheirOrderAndTheRestKeepTheirs) {
  std::string freed;
  std::vector<Node*> nodes;
  for (char name = 'a'; name <= 'h'; ++name) {
    nodes.push_back(&AddNode());
    nodes.back()->Add<Mortal>(&freed, name);
  }
  Node& inner = nodes[2]->AddChild("Inner");
  inner.Add<Mortal>(&freed, 'i');
  Node& moved = nodes[7]->AddChild("Moved");
  moved.Add<Mortal>(&freed, 'm');
  // The indices stand for f, i, b, c and g. Inner goes before its parent c because it was
  // destroyed first, while m has no turn of its own and follows g: "fibcgm".
  nodes[5]->Destroy();
  inner.Destroy();
  nodes[1]->Destroy();
  nodes[2]->Destroy();
  nodes[6]->Destroy();
  moved.SetParent(*nodes[6]);  // is destroyed with its new parent, and goes with it
  RunFrames(1);
  EXPECT_EQ(freed, "fibcgm");
  std::vector<Node*> left;
  for (const auto& child : scene.Root().Children()) left.push_back(child.get());
  EXPECT_EQ(left, (std::vector{nodes[0], nodes[3], nodes[4], nodes[7]}));
  // Before the text goes.
  for (Node* node : left) node->Destroy();
  RunFrames(1);
}

TEST_F(NodeTest, HalfTurnMirrorsChildrenAndReparentingKeepsThePose) {
  Node& parent = AddNode({10, 0});
  Node& child = parent.AddChild("Child", {1, 2});
  EXPECT_EQ(child.Position(), Vec3(11, 2));
  parent.SetRotation(Quat::FromEuler({0, 180, 0}));
  parent.SetLocalScale(2);
  // The half turn flips x and the scale doubles the offset: 10 - 2 * 1 = 8 and 0 + 2 * 2 = 4.
  EXPECT_NEAR(Distance(child.Position(), Vec3{8, 4}), 0, 1e-4);
  child.SetRotation(Quat::UpAlong({1, 0}));
  child.SetParent(scene.Root());
  EXPECT_NEAR(Distance(child.Position(), Vec3{8, 4}), 0, 1e-4);
  EXPECT_NEAR(child.Up().x, 1, 1e-4);
}

class Runner : public Component {
  void OnPhysicsStep() override { GetNode().Translate(kRight * (6 * Clock::Delta())); }
};

TEST_F(NodeTest, PhysicsMotionIsDrawnEvenlyAndPlacingIsNotSmoothed) {
  Node& runner = AddNode();
  runner.Add<Runner>();
  Node& follower = AddNode();
  follower.Add<PositionConstraint>().source = runner;
  RunFrames(3);
  for (int i = 0; i < 30; ++i) {
    const float before = follower.Position().x;
    RunFrames(1);
    // 6 units a second are 0.1 a frame at 60 frames a second. Physics steps do not fall evenly on
    // frames, so unsmoothed motion would jump and pause.
    EXPECT_NEAR(follower.Position().x - before, 0.1f, 1e-3);
  }
  runner.SetPosition({-50, 0});
  EXPECT_EQ(runner.DrawnPosition().x, -50);
}

TEST_F(NodeTest, StallIsCappedAtFivePhysicsSteps) {
  scene.RunFrame(1);
  EXPECT_EQ(Clock::PhysicsSteps(), 5);
}

TEST_F(NodeTest, EventRunsASnapshotAndSkipsOwnersThatWent) {
  Node& first = AddNode();
  Node& second = AddNode();
  auto event = std::make_unique<Event<int>>();
  std::string heard;
  // The handler goes on using its captures after event.reset(), so the running call must keep its
  // handlers alive by itself. Late was added after the call began and second is destroyed, so both
  // are passed over; the throw is logged and the last handler still adds 7.
  event->Add(first, [&](int) {
    event->Add(first, [&](int) { heard += "late "; });
    event.reset();
    second.Destroy();
    throw std::runtime_error("handler");
  });
  event->Add(second, [&](int) { heard += "gone "; });
  event->Add(first, [&](int value) { heard += std::to_string(value); });
  (*event)(7);
  EXPECT_EQ(heard, "7");
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
