#pragma once

#include <string>
#include <string_view>

#include "engine/render/shapes.h"
#include "foundation/common.h"

namespace ringfall {

// Colour carries meaning, so every template takes its colours from here.
namespace Palette {

inline constexpr Color kYellow =
    Color::Rgb(0xFFE900);                             // the player's fire; what the ball bounces on
inline constexpr Color kBlue = Color::Rgb(0x00C7FF);  // experience and ball charge
inline constexpr Color kGreen = Color::Rgb(0x5DFFB1);    // healing and zones
inline constexpr Color kRed = Color::Rgb(0xFF4F4C);      // danger
inline constexpr Color kMagenta = Color::Rgb(0xFD64BF);  // danger
inline constexpr Color kOrange = Color::Rgb(0xFFA24C);

inline constexpr Color kNavy = Color::Rgb(0x0A0E23);
inline constexpr Color kPanel = Color::Rgb(0x141B3D);
inline constexpr Color kPanelEdge = Color::Rgb(0x34479A);
inline constexpr Color kText = Color::Rgb(0xEAF4FF);
inline constexpr Color kFaintText = Color::Rgb(0x9DB0DC);

}  // namespace Palette

// What is drawn over what in the world. A template adds small numbers for its own parts.
namespace Order {

inline constexpr int kBackdrop = -1000;
inline constexpr int kZone = -200;
inline constexpr int kHazard = -150;  // sinks behind the floor
inline constexpr int kArena = -100;
inline constexpr int kWarning = -50;
inline constexpr int kItem = 0;
inline constexpr int kBoss = 100;
inline constexpr int kEnemy = 200;
inline constexpr int kPlayer = 300;
inline constexpr int kShot = 400;
inline constexpr int kEffect = 500;
inline constexpr int kRings = 600;

}  // namespace Order

// Adds a drawable to a node at a draw order.
template <class Shape, class... Args>
Shape& AddShape(Node& node, int order, Args&&... args) {
  Shape& shape = node.Add<Shape>(std::forward<Args>(args)...);
  shape.order = order;
  return shape;
}

// Adds a child that shows a picture of assets/art, and returns that child.
Node& AddSprite(Node& parent, std::string name, std::string_view picture, int order,
                Vec2 position = {}, Color color = kWhite);

// Adds a child that is a soft light of about this diameter.
Node& AddGlow(Node& parent, float diameter, Color color, int order, Vec2 position = {});

}  // namespace ringfall
