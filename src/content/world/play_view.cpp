#include "content/world/play_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/progression/const.h"

namespace ringfall {
namespace {

constexpr float kHomeDistance = -Const::CamStartOffset.z;
constexpr float kPlayDistance = -Const::DftCamZ;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

// The vertical angle at which the play distance shows all that must be seen on this screen.
float PlayLens(float aspect) {
  const Vec2 seen = PlayView::kSeen.Size();
  const float height =
      std::max(seen.y / (1 - PlayView::kTopShare - PlayView::kBottomShare), seen.x / aspect);
  return std::max(PlayView::kNarrowestLens, Degrees(2 * std::atan(height / 2 / kPlayDistance)));
}

// Where the view's centre goes along one axis, given the lowest and highest centres at which it
// still shows all that must be seen. A view larger than that stands in the middle, with the
// arena square on the screen; a smaller one follows the player without looking past the arena.
float Frame(float wanted, float lowest, float highest) {
  if (lowest <= highest) return (lowest + highest) / 2;
  return Clamp(wanted, highest, lowest);
}

}  // namespace

void PlayView::OnFrame() {
  if (!m_Player || !m_Rig) return;
  Camera* camera = m_Rig->GetNode().TryGet<Camera>();
  const Vec2 screen = ScreenSize();
  const Vec3 offset = m_Rig->offset;
  const Vec3 player = m_Player->DrawnPosition();
  if (!camera || screen.y <= 0) return GetNode().Place(player);

  const float aspect = screen.x / screen.y;
  const float distance = -offset.z;
  const float play = Clamp01((distance - kHomeDistance) / (kPlayDistance - kHomeDistance));
  camera->fieldOfView = Lerp(kNarrowestLens, PlayLens(aspect), play);

  const float height = 2 * distance * std::tan(Radians(camera->fieldOfView) / 2);
  const Vec2 half{height * aspect / 2, height / 2};
  const Vec2 wanted = player.XY() + offset.XY();
  const Vec2 framed{
      Frame(wanted.x, kSeen.max.x - half.x, kSeen.min.x + half.x),
      Frame(wanted.y, kSeen.max.y - half.y + kTopShare * height,
            kSeen.min.y + half.y - kBottomShare * height),
  };
  const Vec2 center = Lerp(wanted, framed, play);
  GetNode().Place(Vec3(center - offset.XY(), player.z));
}

}  // namespace ringfall
