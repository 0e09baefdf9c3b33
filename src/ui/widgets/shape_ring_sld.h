#pragma once

#include "ui/widgets/shape_sld.h"

namespace ringfall {

// An arc. Its track is the disc on its own node, and its value that of the child "Value".
class ShapeRingSld : public ShapeSld<Disc> {
 public:
  void OnCreate() override;
  void Init();

  // Moves the value's end and nothing else.
  void SetValue(float v);
  // With `useTwn` the trail leads a gain and follows a loss, each from the value before.
  void SetValue(float v, bool useTwn);
  // The value spreads from the track's middle to both sides, and the trail follows it.
  void SetDoubleValue(float v) { MoveCentredValue(v, true); }
  // Empties the ring and fills it from the middle.
  void DODoubleValue(float v, float dur);
  // The track's length, in radians.
  void SetMaxSld(float maxsld) { SetTrackLength(maxsld); }
};

}  // namespace ringfall
