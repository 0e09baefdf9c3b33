/*
 * Implements the shared helpers for bodies, layers, aiming, shape tweens and counting text. The
 * aiming calls come down to a direction for the up axis, and the shape tweens for both ends build
 * on DOEnd.
 */
#include "foundation/extenstion.h"

#include <chrono>

#include "engine/canvas/graphics.h"
#include "engine/physics/body.h"
#include "engine/render/shapes.h"
#include "engine/scene/layers.h"
#include "engine/time/tweens.h"

namespace ringfall::Extenstion {

void SetVelocityX(Body& body, float x) { body.SetVelocity({x, body.Velocity().y}); }
void SetVelocityY(Body& body, float y) { body.SetVelocity({body.Velocity().x, y}); }

bool IsSameLayer(const Node& go, std::string_view layerName) {
  return LayerName(go.Layer()) == layerName;
}

bool IsSameLayers(const Node& go, std::initializer_list<std::string_view> layerNames) {
  return std::ranges::any_of(layerNames,
                             [&](std::string_view name) { return IsSameLayer(go, name); });
}

void RotateTo(Node& node, Vec3 tarPos) { RotateToDir(node, tarPos - node.Position()); }
void RotateToDir(Node& node, Vec3 dir) { node.SetRotation(Quat::UpAlong(dir)); }
void RotateToEuler(Node& node, Vec3 eul) { node.SetRotation(Quat::FromEuler(eul)); }

Tween DORotateTo(Node& node, Vec3 tarPos, float dur) {
  return TurnTo(node, Quat::UpAlong(tarPos - node.Position()), dur);
}

Tween DOEnd(Line& line, Vec3 tarPos, float dur) { return TweenValue(line, line.end, tarPos, dur); }
Tween DOEnd(Disc& disc, float end, float dur) { return TweenValue(disc, disc.endAngle, end, dur); }

Sequence DOStartEnd(Line& line, Vec3 start, Vec3 end, float dur) {
  Sequence seqLine(line);
  seqLine.Append(TweenValue(line, line.start, start, dur)).Join(DOEnd(line, end, dur));
  return seqLine;
}

Sequence DOStartEnd(Disc& disc, float start, float end, float dur) {
  Sequence seqDisc(disc);
  seqDisc.Append(TweenValue(disc, disc.startAngle, start, dur)).Join(DOEnd(disc, end, dur));
  return seqDisc;
}

Task NumbersDOText(Text& text, int64_t value, float /*dur*/) {
  // A negative value leaves the text as it was.
  if (value < 0) co_return;
  // The results screen has no way out while it counts.
  constexpr int64_t kMostSteps = 240;
  // Divides by 240 and rounds up: 240 gives a stride of 1, 241 gives 2 and 1000 gives 5. For 0 the
  // division truncates to 0, so the stride is still 1 and the remainder below stays defined.
  const int64_t stride = (value - 1) / kMostSteps + 1;
  // Starting from a multiple of the stride makes `left` end at exactly 0, so the last text is
  // `value` itself. For 241 it runs 240, 238 and so on, showing 1, 3, up to 241.
  for (int64_t left = value - value % stride; left >= 0; left -= stride) {
    text.SetText(std::to_string(value - left));
    co_await NextFrame();
  }
}

Rng ClockSeededRng() { return Rng(std::chrono::steady_clock::now().time_since_epoch().count()); }

}  // namespace ringfall::Extenstion
