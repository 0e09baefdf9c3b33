#include "battle/progression/const.h"
#include "content/ui/hud.h"
#include "engine/input/touch_controls.h"
#include "ui/widgets/button_feedback.h"

namespace ringfall {
namespace {

// The stick's area ends this far below the screen's top, clear of the player's values.
constexpr float kTopBar = 210;
constexpr Vec2 kStickRest{270, 230};
constexpr float kStickRadius = 130;
constexpr float kThumbRadius = 54;
constexpr float kPadRim = 4;

constexpr Vec2 kJumpAt{-250, 220};
constexpr float kJumpRadius = 105;
constexpr Vec2 kJumpTouchSize{500, 440};

// Faint, so that the battle shows through.
Node& AddPad(Node& parent, std::string name, float radius, Color color) {
  Node& pad = parent.AddChild(std::move(name));
  pad.Add<Disc>(radius, color.WithAlpha(0.1f));
  pad.Add<Disc>(radius, color.WithAlpha(0.55f), kPadRim);
  return pad;
}

// The three ways in which the stick does something: left, down and right.
Node& AddRestingKnob(Node& stick) {
  constexpr float kReach = (kStickRadius + kThumbRadius) / 2;
  Node& knob = AddRect(stick, "Knob", {{}, Vec2{2, 2} * kThumbRadius});
  knob.Add<Disc>(14, Palette::kText.WithAlpha(0.6f));
  for (const float angle : {90.f, 180.f, 270.f}) {
    const Quat turn = Quat::AboutZ(angle);
    AddIcon(knob, "Way", "fx/chevron", {(turn * kUp * kReach).XY(), {48, 36}},
            Palette::kText.WithAlpha(0.6f))
        .GetNode()
        .SetLocalRotation(turn);
  }
  return knob;
}

void AddStick(GameForm& form, Node& controls) {
  // Its origin is the screen's corner, so the resting place holds on every screen.
  Node& area = AddRect(controls, "TouchArea", {{}, {0, -kTopBar}});
  form.m_TouchAera = area.Get<UiRect>().SetAnchors({0, 0}, {0.5f, 1}).SetPivot(Anchor::kBottomLeft);
  area.Add<Image>(kClear).blocksTouches = true;

  Node& stick =
      AddRect(area, "Stick", {kStickRest, Vec2{2, 2} * kStickRadius, Anchor::kBottomLeft});
  form.m_JsTrans = stick.Get<UiRect>();
  form.m_OuterCtrlHUD = AddPad(stick, "Ring", kStickRadius, Palette::kFaintText);
  Node& thumb = AddPad(stick, "Thumb", kThumbRadius, Palette::kText);
  form.m_JsIner = AddRestingKnob(stick).Get<UiRect>();
  form.m_JsArrow = AddIcon(stick, "Arrow", "ui/arrow", {{}, {64, 64}}, Palette::kBlue).Rect();
  form.m_JsArrow->GetNode().SetActive(false);

  auto& input = area.Add<FloatingStick>(Const::X_Axis, Const::Y_Axis);
  input.keyPoint = kStickRest;
  input.thumb = thumb;
  input.onPress.Add(form, [&form](Vec2 point) { form.OnJsTouchDown(point); });
  input.onMove.Add(form, [&form](Vec2 direction, Vec2 at) { form.OnJsMove(direction, at); });
  input.onRelease.Add(form, [&form] { form.OnJsTouchUp(); });
}

void AddJumpButton(GameForm& form, Node& controls) {
  const Place icon{{}, {116, 116}};
  Node& button = AddRect(controls, "JumpBtn", {kJumpAt, kJumpTouchSize, Anchor::kBottomRight});
  button.Add<Image>(kClear).blocksTouches = true;
  button.Add<TouchButton>("BtnJump");
  button.Add<TouchBtn>();
  AddPad(button, "Pad", kJumpRadius, Palette::kBlue);

  form.m_JumpBtn = button.Get<UiRect>();
  form.m_UpIcon = AddIcon(button, "Up", "ui/jump", icon, Palette::kBlue.WithAlpha(0.85f)).GetNode();
  form.m_DownIcon = AddIcon(button, "Down", "ui/crouch", icon, Palette::kText).GetNode();
  form.m_DownIcon->SetActive(false);
}

// On screens narrower than the arena the pads lie over the ends of the floor, and on the widest
// they lie beside the walls, where the robot's rings reach. While the robot is behind one, its
// picture fades so that the robot stays in sight; what it answers to stays the same.
class GivesWayToTheRobot : public Component {
 public:
  struct Pad {
    Handle<UiRect> rect;
    // How far from its centre the pad may be drawn, its rim included.
    float reach = 0;
  };
  std::vector<Pad> pads;

  void OnLateFrame() override {
    constexpr float kFaded = 0.3f;
    const RobotOnScreen robot = SeeRobot();
    for (const Pad& pad : pads) {
      if (!pad.rect) continue;
      const float reach = pad.reach * Canvas::PixelsPerUnit();
      const bool behind = Distance(pad.rect->ScreenCenter(), robot.middle) < reach + robot.reach;
      GiveWay(pad.rect->GetNode(), behind, kFaded);
    }
  }
};

}  // namespace

void AddTouchControls(GameForm& form) {
  Node& controls = AddCover(form.GetNode(), "Controls");
  form.m_PlayerCtrlUI = controls;
  AddStick(form, controls);
  AddJumpButton(form, controls);
  // The stick's thumb, with its arrow, goes as far as the stick lets it from the middle.
  const float thumbTravel = form.m_TouchAera->GetNode().Get<FloatingStick>().radius;
  auto& giveWay = controls.Add<GivesWayToTheRobot>();
  giveWay.pads = {
      {form.m_JsTrans, std::max(kStickRadius, thumbTravel + kThumbRadius) + kPadRim / 2},
      {form.m_JumpBtn, kJumpRadius + kPadRim / 2}};
}

}  // namespace ringfall
