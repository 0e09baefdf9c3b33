#pragma once

#include "content/ui/kit.h"
#include "ui/forms/game_form.h"

// The groups of the in-game form. Each adds its nodes to the form and sets the form's fields.
namespace ringfall {

// The stick and the jump button.
void AddTouchControls(GameForm& form);
// The round's banner at the top, and the hold and boss bars at the bottom.
void AddRoundDisplay(GameForm& form);

std::string_view SpecialUpgradePicture(UpgradeType type);

// Behind what the in-game form shows over the arena, so that a crowd passing behind does not make
// it hard to read.
inline constexpr Color kHudPlate = Palette::kNavy.WithAlpha(0.82f);

// A dark rounded bed that keeps a bar of this size readable over anything.
Node& AddBarBed(Node& parent, std::string name, const Place& bar);

// The robot as it is drawn now: its middle on the screen, and how far from there it may be drawn,
// in pixels. While its rings are shown that is as far as its gauges reach, since they are how the
// player reads its hit points, charges and kills; otherwise it is its body.
struct RobotOnScreen {
  Vec2 middle;
  float reach = 0;
};
RobotOnScreen SeeRobot();

// Whether a round thing on the screen, such as the robot or a boss, lies partly behind the box, or
// behind what is drawn at or below a node.
bool IsBehind(const Bounds& box, Vec2 middle, float reach);
bool IsBehind(const UiRect& rect, Vec2 middle, float reach);
bool IsBehindAny(const Node& piece, Vec2 middle, float reach);

}  // namespace ringfall
