/*
 * Plays fingers, keys and typed text into buttons, toggles, sliders, scroll views and input
 * fields. Most outcomes are read from the fixture's `clicks`: buttons append their letter,
 * PressLog adds its marks and some tests add letters for toggles, so one string shows both what
 * happened and in what order. Later siblings lie on top of earlier ones, which decides what a
 * finger or key can reach.
 */
#include "engine/canvas_fixture.h"

namespace engine {
namespace {

using Controls = CanvasFixture;

// Notes presses as "v" and releases as "^".
struct PressLog : Component, PointerHandler {
  explicit PressLog(std::string& log) : log(log) {}
  void OnPointerDown(const Pointer&) override { log += 'v'; }
  void OnPointerUp(const Pointer&) override { log += '^'; }
  std::string& log;
};

TEST_F(Controls, AClickIsAReleaseOnThePressedButton) {
  AddButton(*root, 'x');
  Node& button = AddButton(*root, 'a').GetNode();
  // The finger lands on this panel, which handles no press itself, so the press goes to its
  // parent, button a. Button x lies beneath and must stay silent.
  AddPanel(button, {50, 50});
  Tap({});
  EXPECT_EQ(clicks, "a");
  // Pressed on the button and let go outside it, then the other way round: neither is a click.
  Down({}), Up({300, 0}), Down({300, 0}), Up({}), Frame();
  EXPECT_EQ(clicks, "a");

  // The button shrinks away under a finger that trembles at its edge.
  Down({95, 0}), Frame();
  // Its edge moves in from 100 to 85, so both the press at 95 and the release lie outside it now,
  // and it must click all the same.
  button.SetLocalScale(0.85f);
  Up({105, 10}), Frame();
  EXPECT_EQ(clicks, "aa");
  ASSERT_EQ(Input::FingerChanges().size(), 1u);
  // The finger moved about 14 units, which counts as trembling: the release is reported where the
  // press was.
  EXPECT_EQ(Input::FingerChanges()[0].position, OnScreen({95, 0}));
}

TEST_F(Controls, AnUnusableControlSwallowsTheFinger) {
  // The toggle sits on button a, so a tap that fell through it would show up as an "a".
  Toggle& lock = AddPanel(AddButton(*root, 'a').GetNode(), {50, 50}).Add<Toggle>();
  lock.GetNode().Add<PressLog>(clicks);
  lock.SetEnabled(false);
  Tap({});
  lock.SetEnabled(true);
  lock.interactable = false;
  Tap({});
  EXPECT_FALSE(lock.IsOn());
  EXPECT_EQ(clicks, "");
}

TEST_F(Controls, AnInterruptedPressIsReleasedWithoutAClick) {
  const std::function<void(Button&)> interruptions[] = {
      [](Button& b) { b.GetNode().SetActive(false), b.GetNode().SetActive(true); },
      [](Button& b) { b.SetEnabled(false); },
      [](Button& b) { b.interactable = false; },
      [](Button& b) { b.GetNode().Destroy(); },
      [](Button&) { Input::ReleaseAll(); },
      [&](Button&) { AddPanel(*root); },
  };
  for (const auto& interrupt : interruptions) {
    Button& button = AddButton(*root, 'a');
    button.GetNode().Add<PressLog>(clicks);
    Down({}), Frame();
    interrupt(button);
    Frame(), Up({}), Frame();
    // One release, sent because of the interruption, even to a destroyed button. Lifting the
    // finger later adds neither a second "^" nor an "a".
    EXPECT_EQ(std::exchange(clicks, ""), "v^");
  }
}

TEST_F(Controls, ASecondFingerCannotClickWhatTheFirstTookAway) {
  const Vec2 other{300, 0};
  Button& first = AddButton(*root, 'a');
  Node& second = AddButton(*root, 'b', other).GetNode();
  Node& cover = AddPanel(*root, {200, 200}, other);
  const auto tapBoth = [&](Vec2 where) {
    cover.SetActive(false);
    // The whole exchange falls into one frame, with finger 0 lifted first, so the first button's
    // click handler runs before finger 1's release is handled.
    Down({}, 0), Down(where, 1), Up({}, 0), Up(where, 1), Frame();
    return std::exchange(clicks, "");
  };
  EXPECT_EQ(tapBoth(other), "ab");
  // Both fingers on the same button make one click, not two.
  EXPECT_EQ(tapBoth({}), "a");
  first.onClick.Add(cover, [&] { cover.SetActive(true); });
  EXPECT_EQ(tapBoth(other), "a");
  first.onClick.Remove(cover);
  first.onClick.Add(second, [&] { second.Destroy(); });
  EXPECT_EQ(tapBoth(other), "a");
}

TEST_F(Controls, EscapeAndEnterTapOnlyAReachableButtonOncePerPress) {
  Button& pause = AddButton(*root, 'p');
  Button& resume = AddButton(*root, 'r', {300, 0});
  pause.answersEscape = resume.answersEscape = true;
  resume.GetNode().Add<PressLog>(clicks);
  resume.onClick.Add(resume, [&] { resume.GetNode().SetActive(false); });
  // Two downs without an up are a key that repeats while held. It taps `resume`, the upper of the
  // two buttons, once; when that hides itself, the held key must not go on to `pause`.
  KeyDown(Key::Escape), KeyDown(Key::Escape), Frame(3);
  EXPECT_EQ(std::exchange(clicks, ""), "v^r");
  KeyUp(Key::Escape), Strike(Key::Escape);
  EXPECT_EQ(clicks, "p");

  pause.Select();
  EXPECT_EQ(Button::Selected(), &pause);
  Strike(Key::Enter);
  EXPECT_EQ(clicks, "pp");
  // Covers `pause`, which puts it out of reach of Escape, and of Enter although it is still
  // selected.
  AddPanel(*root);
  Strike(Key::Enter), Strike(Key::Escape);
  EXPECT_EQ(clicks, "pp");
}

TEST_F(Controls, AGroupKeepsOneToggleTickedAndHiddenTogglesNotify) {
  ToggleGroup& group = root->Add<ToggleGroup>();
  Toggle& left = AddPanel(*root).Add<Toggle>(true);
  Toggle& right = AddPanel(*root, {200, 200}, {300, 0}).Add<Toggle>();
  left.mark = left.GetNode().AddChild("Mark");
  left.JoinGroup(group), right.JoinGroup(group);
  left.onChanged.Add(left, [&](bool on) { clicks += on ? 'L' : 'l'; });
  right.onChanged.Add(right, [&](bool on) { clicks += on ? 'R' : 'r'; });
  // The first tap unticks `left` before it reports `right`. The second changes nothing, as a tap
  // cannot untick the group's ticked toggle.
  Tap({300, 0}), Tap({300, 0});
  EXPECT_EQ(clicks, "lR");
  EXPECT_FALSE(left.mark->IsActive());
  root->SetActive(false);
  // Works while the whole canvas is inactive: `right` gives way and both report.
  left.SetOn(true);
  EXPECT_EQ(clicks, "lRrL");
  EXPECT_TRUE(left.mark->IsActive());
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
  Slider& slider = AddPanel(*root, {400, 40}).Add<Slider>(0, 10);
  slider.fill = AddRect(slider.GetNode()).Fill();
  slider.handle = AddRect(slider.GetNode(), {20, 20});
  Down({100, 0}), Frame();
  // The slider runs from -200 to 200, so x = 100 is 300 / 400 of the way, or 7.5 of 10.
  EXPECT_NEAR(slider.Value(), 7.5f, 0.01f);
  EXPECT_TRUE(Near(slider.fill->BoundsIn(*root).max, {100, 20}));
  EXPECT_TRUE(Near(slider.handle->BoundsIn(*root).Center(), {100, 0}));
  // Far off the slider in both directions, yet the finger keeps hold of it and the value stops at
  // the end.
  Move({700, 300}), Frame();
  EXPECT_EQ(slider.Value(), 10);
  // NaN compares false with everything and could slip through a plain clamp; it must give the
  // lowest value.
  slider.SetValue(NAN);
  EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Controls, AScrollViewTakesDragsGlidesAndStaysWithinBounds) {
  ScrollView& view = AddPanel(*root, {600, 200}).Add<ScrollView>();
  view.content = AddRect(view.GetNode(), {1600, 200}).SetAnchor({0, 0.5f}).SetPivot({0, 0.5f});
  AddButton(view.content->GetNode(), 'a', {}, {1600, 200});
  // The second tap hits the button's rect but lies outside the view, which ends at 300, so it does
  // not click.
  Tap({}), Tap({400, 0});
  EXPECT_EQ(clicks, "a");

  Down({});
  for (float x = -25; x >= -100; x -= 25) Move({x, 0}), Frame();
  // The content is 1600 wide in a view of 600, which leaves 1000 to scroll: a drag of 100 is 0.1.
  EXPECT_NEAR(view.Position(), 0.1f, 1e-3f);
  Up({-100, 0}), Frame(120);
  // The drag took the finger from the button, so letting go is no click.
  EXPECT_EQ(clicks, "a");
  EXPECT_GT(view.Position(), 0.2f);
  EXPECT_LT(view.Position(), 0.5f);

  view.ScrollTo(1, 0.2f);
  Frame(15);
  EXPECT_TRUE(Near(view.content->AnchoredPosition(), {-1000, 0}));
  view.content->SetSizeDelta({900, 200});
  Frame();
  // With 900 of content just 300 is left to scroll, and the position is pulled back to that.
  EXPECT_TRUE(Near(view.content->AnchoredPosition(), {-300, 0}));
  Down({}), Up({900, 0}), Frame(30);
  EXPECT_TRUE(Near(view.content->AnchoredPosition(), {}));
}

TEST_F(Controls, AnInputFieldHasTheKeyboardFromATapUntilEnter) {
  InputField& field = AddPanel(*root).Add<InputField>();
  field.label = field.GetNode().Add<Text>("", 30);
  field.maxLength = 3;
  // Selected, so Enter would click it if the field did not have the keyboard.
  AddButton(*root, 'a', {300, 0}).Select();
  const auto type = [](const char* text) { Input::Post({.kind = Kind::Text, .text = text}); };
  // The "9" comes before the tap and is lost, and so is the malformed byte. The field stops at
  // three characters, and the backspace removes the third, leaving "12".
  type("9"), Tap({}), type("1\xFF"), type("2中45"), Strike(Key::Backspace);
  // Enter gives up the keyboard, so the "7" goes nowhere.
  Strike(Key::Enter), type("7"), Frame();
  EXPECT_EQ(field.GetText(), "12");
  EXPECT_EQ(field.label->GetText(), "12");
  EXPECT_EQ(clicks, "");
}

}  // namespace
}  // namespace engine
