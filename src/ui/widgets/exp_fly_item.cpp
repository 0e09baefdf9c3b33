/*
 * Moves its node along a Bezier path from where it is now to a given position. Both ways in use
 * the same tween, m_Flight, so only one flight runs at a time.
 */
#include "ui/widgets/exp_fly_item.h"

#include "engine/canvas/canvas.h"
#include "engine/time/tweens.h"
#include "foundation/util_base.h"

namespace ringfall {
namespace {

constexpr int kPathPoints = 10;
constexpr float kToCardSeconds = 0.3f;
constexpr float kAppearSeconds = 0.5f;
constexpr float kToCounterSeconds = 0.5f;

}  // namespace

void ExpFlyItem::FlyTo(Vec2 pos) {
  StartFlight(pos, kToCardSeconds);
  SetX2Act(false);
}

Task ExpFlyItem::AsynFlyTo(Vec2 pos) {
  SetX2Act(false);
  GetNode().Get<UiRect>().SetAnchoredPosition({});
  m_Anim->Play();
  co_await Delay(kAppearSeconds);
  StartFlight(pos, kToCounterSeconds);
  co_await Completion(m_Flight);
  GetNode().Destroy();
}

void ExpFlyItem::StartFlight(Vec2 pos, float seconds) {
  const Vec3 start(GetNode().Get<UiRect>().AnchoredPosition());
  // FlyTo can come again in mid-flight, and two running tweens would pull the node towards
  // different ends.
  m_Flight.Kill();
  m_Flight = MoveLocalAlong(
      GetNode(), UtilBase::Vector3Util::Bezier2Path(start, Vec3(pos), kPathPoints), seconds);
}

}  // namespace ringfall
