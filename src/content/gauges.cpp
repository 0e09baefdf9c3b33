#include "content/gauges.h"

namespace ringfall {
namespace {

// Without length it shows nothing, where a plain line would leave the dot of its round ends.
class BarLine : public Line {
 public:
  using Line::Line;

  void Draw(Painter& painter) override {
    if (!NearlyEqual(start, end)) Line::Draw(painter);
  }
};

// `addShape` gives a node one of the three shapes, covering the track or nothing of it.
template <class Gauge, class AddShapeTo>
Gauge& AddGauge(Node& node, const GaugeLook& look, const AddShapeTo& addShape) {
  auto& track = addShape(node, look.track, look.order, true);
  auto& trail = addShape(node.AddChild("Trail"), look.loss, look.order + 1, false);
  auto& value = addShape(node.AddChild("Value"), look.value, look.order + 2, false);
  trail.GetNode().SetActive(look.hasTrail);

  auto& gauge = node.Add<Gauge>();
  gauge.SldDisc = track;
  gauge.SubValueDisc = trail;
  gauge.ValueDisc = value;
  gauge.m_UseSubValue = look.hasTrail;
  gauge.m_AddSubColor = look.gain;
  gauge.m_DeSubColor = look.loss;
  return gauge;
}

}  // namespace

ShapeLineSld& AddBar(Node& node, Vec2 size, const GaugeLook& look) {
  const Vec3 end{size.x / 2, 0};
  return AddGauge<ShapeLineSld>(
      node, look, [&](Node& part, Color color, int order, bool full) -> Line& {
        return AddShape<BarLine>(part, order, -end, full ? end : -end, size.y, color);
      });
}

ShapeRingSld& AddRing(Node& node, const RingShape& shape, const GaugeLook& look) {
  return AddGauge<ShapeRingSld>(
      node, look, [&](Node& part, Color color, int order, bool full) -> Disc& {
        Disc& disc = AddShape<Disc>(part, order, shape.radius, color, shape.thickness);
        disc.startAngle = shape.start;
        disc.endAngle = full ? shape.end : shape.start;
        return disc;
      });
}

}  // namespace ringfall
