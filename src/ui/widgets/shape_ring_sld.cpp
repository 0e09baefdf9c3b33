/*
 * Finds the ring's two discs, measures the arc once, and sets the ends from which the shared moves
 * start.
 */
#include "ui/widgets/shape_ring_sld.h"

namespace ringfall {

void ShapeRingSld::OnCreate() {
  if (!IsMeasured()) Init();
}

void ShapeRingSld::Init() {
  SldDisc = GetNode().Get<Disc>();
  ValueDisc = GetNode().Find("Value").Get<Disc>();
  MeasureTrack();
}

void ShapeRingSld::SetValue(float v) {
  ValueDisc->endAngle = PlaceOf(v);
  Value = v;
}

void ShapeRingSld::SetValue(float v, bool useTwn) {
  // MoveValue tweens from wherever an end stands, so the follower first returns to the old value:
  // from 0.2 to 0.6, the value disc restarts at 0.2.
  if (m_UseSubValue && useTwn && v != Value) {
    Disc& follower = v > Value ? *ValueDisc : *SubValueDisc;
    follower.endAngle = PlaceOf(Value);
  }
  MoveValue(v, useTwn);
}

void ShapeRingSld::DODoubleValue(float v, float dur) {
  if (m_UseSubValue) Centre(*SubValueDisc, 0);
  Centre(*ValueDisc, 0);
  FillCentred(v, dur);
}

}  // namespace ringfall
