#pragma once

#include "ui/widgets/shape_sld.h"

namespace ringfall {

// A bar along x. Its three lines share one space and one height.
class ShapeLineSld : public ShapeSld<Line> {
 public:
  void OnCreate() override;
  void Init() { MeasureTrack(); }

  void SetValueDiscColor(Color c) { SetValueColor(c); }
  Line& GetValueDisc() const { return *ValueDisc; }

  // With `useTwn` the trail leads a gain and follows a loss.
  void SetValue(float v, bool useTwn) { MoveValue(v, useTwn); }
  // The value spreads from the track's middle to both sides.
  void SetDoubleValue(float v, bool useTwn) { MoveCentredValue(v, useTwn); }
  // Empties the bar and fills it up to `v`.
  void DOValue(float v, float dur);
  // Moves both ends from where they are to those of a centred `v`.
  Sequence DODoubleValue(float v, float dur) { return FillCentred(v, dur); }
};

}  // namespace ringfall
