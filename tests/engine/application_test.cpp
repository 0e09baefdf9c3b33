#include "engine/host/application.h"

#include <optional>

#include "engine/host/native_bridge.h"
#include "engine/scene_test.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class Witness : public Component {
 public:
  explicit Witness(Lines& seen) : m_Seen(seen) {}
  void OnFrame() override { m_Seen.push_back("frame"); }
  void OnApplicationPause(bool paused) override { m_Seen.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { m_Seen.push_back("quit"); }
  void OnDestroy() override { m_Seen.push_back("destroy"); }

 private:
  Lines& m_Seen;
};

class ApplicationTest : public testing::Test {
 protected:
  Witness& AddWitness() { return app->GetScene().Root().AddChild("Witness").Add<Witness>(seen); }

  LogWatch log;
  Lines seen;
  std::optional<Application> app{ApplicationSettings{}};
};

TEST_F(ApplicationTest, APauseStopsTimeAndQuittingComesBeforeDestruction) {
  AddWitness();
  for (const bool paused : {false, true, true, false}) {
    app->SetPaused(paused);
    app->RunFrame(kFrame);
  }
  EXPECT_NEAR(Clock::RealNow(), 2 * kFrame, 1e-6);
  app.reset();
  EXPECT_EQ(seen, (Lines{"frame", "pause", "resume", "frame", "quit", "destroy"}));
}

TEST_F(ApplicationTest, NativeMessagesArriveFirstInTheNextFrame) {
  NativeBridge::Listen(AddWitness(), "Shop", "Paid", [&](const std::string& text) {
    seen.push_back(text);
    if (text == "bad") throw std::runtime_error("malformed");
    if (text == "first") NativeBridge::PostMessage("Shop", "Paid", "reply");
  });
  NativeBridge::PostMessage("Shop", "Paid", "bad");
  NativeBridge::PostMessage("Shop", "Refunded", "unheard");
  NativeBridge::PostMessage("Shop", "Paid", "first");
  app->RunFrame(kFrame);
  app->RunFrame(kFrame);
  EXPECT_EQ(seen, (Lines{"bad", "first", "frame", "reply", "frame"}));
  EXPECT_EQ(log.TakeErrors(), Lines{"malformed"});
}

TEST_F(ApplicationTest, NativeMethodsAreCalledByNameAndEndWithTheRun) {
  NativeBridge::RegisterMethod("Sdk", "Echo",
                               [](const auto& arguments) { return arguments.at(0); });
  EXPECT_EQ(std::get<int32_t>(NativeBridge::CallStatic("Sdk", "Echo", {{7}}).value), 7);
  EXPECT_THROW(NativeBridge::CallStatic("Sdk", "Echo"), std::out_of_range);
  EXPECT_THROW(NativeBridge::CallStatic("Sdk", "Other"), std::runtime_error);
  EXPECT_THROW(NativeBridge::CallStatic("Other", "Echo"), std::runtime_error);
  app.emplace(ApplicationSettings{});
  EXPECT_FALSE(NativeBridge::HasClass("Sdk"));
}

}  // namespace
}  // namespace engine
