/*
 * Fills a bar from empty by tweening its value line, having measured the track at creation unless
 * that was done before.
 */
#include "ui/widgets/shape_line_sld.h"

#include "foundation/extenstion.h"

namespace ringfall {

void ShapeLineSld::OnCreate() {
  if (!IsMeasured()) Init();
}

void ShapeLineSld::DOValue(float v, float dur) {
  Line& value = *ValueDisc;
  value.end = value.start;
  value.GetNode().SetActive(true);
  const Vec3 target = Extenstion::SetX(value.end, PlaceOf(v));
  const Tween fill = Extenstion::DOEnd(value, target, dur);
  if (m_UseSubValue) {
    SubValueDisc->end = SubValueDisc->start;
    // The trail stays empty until the value arrives, then jumps to it.
    fill.OnComplete([this, target] { SubValueDisc->end = target; });
  }
}

}  // namespace ringfall
