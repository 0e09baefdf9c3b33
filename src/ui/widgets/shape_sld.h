#pragma once

#include <vector>

#include "engine/render/shapes.h"
#include "engine/time/tween.h"
#include "foundation/common.h"

namespace ringfall {

// What the bar and the ring have in common: a value, usually from 0 to 1, drawn over a track, and
// a trail that shows its last change. Shape is Line, whose places along the track are x
// coordinates, or Disc, whose places are angles in radians. Everything moves in game time.
template <class Shape>
class ShapeSld : public Component {
 public:
  // Set by the scene: the track, the trail and the value.
  Handle<Shape> SldDisc, SubValueDisc, ValueDisc;
  bool m_UseSubValue = false;
  // The trail's colours on a gain and on a loss; left clear, they become white.
  Color m_AddSubColor = kClear, m_DeSubColor = kClear;

  // The last value that was set. The animated fills leave it alone.
  float Value = 0;

  void SetActive(bool b) { GetNode().SetActive(b); }
  void SetValueColor(Color c) { ValueDisc->color = c; }
  // Makes the track as long as `max` ball charges.
  void SetMax(float max);

 protected:
  bool IsMeasured() const { return m_Max != 0; }
  void MeasureTrack();
  void SetTrackLength(float length);
  float PlaceOf(float v) const { return m_Offset + m_Max * v; }

  void MoveValue(float v, bool useTwn);
  void MoveCentredValue(float v, bool useTwn);
  // Moves both ends of the value from where they are; the trail joins them on arrival.
  Sequence FillCentred(float v, float dur);
  void Centre(Shape& shape, float v) const;

 private:
  void EndGains();

  // The track's start and length, and its middle and half length as they were measured.
  float m_Offset = 0, m_Max = 0, m_Offset2 = 0, m_Max2 = 0;
  // The trail on its way to a centred value.
  Tween seq;
  std::vector<Tween> m_Gains;
};

extern template class ShapeSld<Line>;
extern template class ShapeSld<Disc>;

}  // namespace ringfall
