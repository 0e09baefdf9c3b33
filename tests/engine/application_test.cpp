/*
 * Runs a whole Application frame by frame and checks what a component in its scene gets to see,
 * and in what order. Witness turns its callbacks into words in the fixture's `seen`, and tests
 * compare that list with the one they expect. The fixture keeps the Application in an optional, so
 * a test can end the run with reset() or replace it with emplace(). Window events reach it through
 * WindowPresence, and messages and method calls through NativeBridge.
 */
#include "engine/host/application.h"

#include <SDL_image.h>

#include <optional>

#include "engine/host/gl_window.h"
#include "engine/host/native_bridge.h"
#include "engine/host/window_presence.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/scene_test.h"
#include "engine/temp_folder.h"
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
  // Declared last and so destroyed first: a Witness still writes "quit" and "destroy" into `seen`
  // while the Application goes away.
  std::optional<Application> app{ApplicationSettings{}};
};

TEST_F(ApplicationTest, APauseStopsTimeAndQuittingComesBeforeDestruction) {
  AddWitness();
  // The first pass runs a frame; the second pauses and runs none; the third repeats the pause and
  // must add no word; the fourth resumes and runs a frame.
  for (const bool paused : {false, true, true, false}) {
    app->SetPaused(paused);
    app->RunFrame(kFrame);
  }
  // Real time also stands still in a pause: four RunFrame calls advance it by two frames.
  EXPECT_NEAR(Clock::RealNow(), 2 * kFrame, 1e-6);
  app.reset();
  EXPECT_EQ(seen, (Lines{"frame", "pause", "resume", "frame", "quit", "destroy"}));
}

TEST_F(ApplicationTest, RunsNoFrameWhileItsWindowIsHiddenMinimisedUnfocusedOrInTheBackground) {
  const auto window = [](Uint8 change) {
    // SDL_Event is a union whose variants share `type` as their first field, so filling in
    // `window` sets the event's type as well.
    return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
  };
  const auto other = [](Uint32 type) { return SDL_Event{.type = type}; };
  struct Step {
    SDL_Event event;
    bool paused;
  };
  // State carries over from row to row, and `paused` is what must hold after the event. After
  // FOCUS_LOST, HIDDEN and SHOWN it is still paused, because the focus is still gone. Gaining
  // focus ends a minimised state without RESTORED, but does not end a hidden one, which needs
  // SHOWN.
  const Step steps[] = {
      {window(SDL_WINDOWEVENT_SHOWN), false},
      {window(SDL_WINDOWEVENT_FOCUS_GAINED), false},
      // Unmapped for another workspace, and back.
      {window(SDL_WINDOWEVENT_HIDDEN), true},
      {window(SDL_WINDOWEVENT_SHOWN), false},
      // Without a window manager the focus does not come back, but a press does.
      {window(SDL_WINDOWEVENT_FOCUS_LOST), true},
      {window(SDL_WINDOWEVENT_HIDDEN), true},
      {window(SDL_WINDOWEVENT_SHOWN), true},
      {other(SDL_MOUSEBUTTONDOWN), false},
      {window(SDL_WINDOWEVENT_MINIMIZED), true},
      {window(SDL_WINDOWEVENT_FOCUS_LOST), true},
      {window(SDL_WINDOWEVENT_RESTORED), true},
      {window(SDL_WINDOWEVENT_FOCUS_GAINED), false},
      {window(SDL_WINDOWEVENT_MINIMIZED), true},
      {window(SDL_WINDOWEVENT_FOCUS_GAINED), false},
      {window(SDL_WINDOWEVENT_HIDDEN), true},
      {window(SDL_WINDOWEVENT_FOCUS_GAINED), true},
      {window(SDL_WINDOWEVENT_SHOWN), false},
      {other(SDL_APP_WILLENTERBACKGROUND), true},
      {window(SDL_WINDOWEVENT_MOVED), true},
      {other(SDL_APP_DIDENTERFOREGROUND), false},
  };
  AddWitness();
  WindowPresence presence(*app);
  Lines expected;
  bool paused = false;
  for (size_t i = 0; i < std::size(steps); ++i) {
    presence.Handle(steps[i].event);
    EXPECT_EQ(app->IsPaused(), steps[i].paused) << "step " << i;
    if (std::exchange(paused, steps[i].paused) != paused) {
      expected.emplace_back(paused ? "pause" : "resume");
    }
    // Called in paused steps too, where it must add nothing to `seen`.
    app->RunFrame(kFrame);
    if (!paused) expected.emplace_back("frame");
  }
  EXPECT_EQ(seen, expected);
}

TEST_F(ApplicationTest, NativeMessagesArriveFirstInTheNextFrame) {
  NativeBridge::Listen(AddWitness(), "Shop", "Paid", [&](const std::string& text) {
    seen.push_back(text);
    // The exception ends up in the log as an error, and the messages queued behind this one are
    // still delivered.
    if (text == "bad") throw std::runtime_error("malformed");
    // Posted during delivery, so it waits for the next frame; that is why "reply" comes after the
    // first "frame".
    if (text == "first") NativeBridge::PostMessage("Shop", "Paid", "reply");
  });
  NativeBridge::PostMessage("Shop", "Paid", "bad");
  // Nothing listens for this one, and it is dropped without an error: the log holds just
  // "malformed".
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
  // Without arguments it is the method's own at(0) that throws, and the exception passes through
  // CallStatic unchanged. An unknown method or class gives a runtime_error instead.
  EXPECT_THROW(NativeBridge::CallStatic("Sdk", "Echo"), std::out_of_range);
  EXPECT_THROW(NativeBridge::CallStatic("Sdk", "Other"), std::runtime_error);
  EXPECT_THROW(NativeBridge::CallStatic("Other", "Echo"), std::runtime_error);
  // emplace destroys the old Application before it builds the new one, and the registered class
  // goes with it.
  app.emplace(ApplicationSettings{});
  EXPECT_FALSE(NativeBridge::HasClass("Sdk"));
}

TEST_F(ApplicationTest, ScreenshotsShowEachRunUprightAtItsOwnSize) {
  const TempFolder temp;
  for (const int size : {40, 90}) {
    // A fresh run each time, 80 by 40 and then 180 by 90, so a size left over from the first would
    // show in the second.
    app.emplace(ApplicationSettings{.screenSize = {size * 2.f, size * 1.f}});
    app->GetScene().Load([](Node& root) {
      root.AddChild("Camera", {0, 0, -10}).Add<Camera>(Camera::Kind::World).background = {0, 0, 1};
      // It spans y from 0 to 100, so its lower edge lies on the camera's axis: red fills the upper
      // half of the picture and the blue background the lower. An upside-down picture would swap
      // them.
      root.AddChild("Upper half", {0, 50, 0}).Add<Rectangle>(Vec2{100, 100}, Color{1, 0, 0});
    });
    app->SaveScreenshot(temp.Path("shot.png"));

    const Surface picture(IMG_Load(temp.Path("shot.png").c_str()));
    ASSERT_TRUE(picture);
    ASSERT_EQ(std::pair(picture->w, picture->h), std::pair(size * 2, size));
    const auto* top = static_cast<const uint8_t*>(picture->pixels);
    // Rows are `pitch` bytes apart, which can be more than the width times the bytes per pixel.
    const uint8_t* bottom = top + (size - 1) * picture->pitch;
    EXPECT_EQ(std::vector(top, top + 3), (std::vector<uint8_t>{255, 0, 0}));
    EXPECT_EQ(std::vector(bottom, bottom + 3), (std::vector<uint8_t>{0, 0, 255}));
  }
  EXPECT_THROW(app->SaveScreenshot(temp.Path("no/such/folder.png")), std::runtime_error);
}

}  // namespace
}  // namespace engine
