#pragma once

#include "content/look.h"
#include "ui/widgets/shape_line_sld.h"
#include "ui/widgets/shape_ring_sld.h"

// Bars and rings, for the canvas and the world alike. Each fills the node that it is given, centred
// on it, and starts empty.
namespace ringfall {

struct GaugeLook {
  Color value = kWhite;
  Color track = kWhite.WithAlpha(0.14f);
  bool hasTrail = true;
  // The trail's colours. A centred value's trail always has the second.
  Color gain = Palette::kGreen;
  Color loss = Palette::kText;
  // In the world: the track's draw order, which the trail and the value follow.
  int order = 0;
};

// The arc runs from `start` to `end`, in radians counter-clockwise from the x axis, either way.
struct RingShape {
  float radius = 1;
  float thickness = 0.1f;
  float start = 0;
  float end = 2 * kPi;
};

// `size` is the bar's length, without its round ends, and its thickness.
ShapeLineSld& AddBar(Node& node, Vec2 size, const GaugeLook& look);
ShapeRingSld& AddRing(Node& node, const RingShape& shape, const GaugeLook& look);

}  // namespace ringfall
