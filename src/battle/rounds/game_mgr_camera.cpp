/*
 * Shifts the camera offset at once or through tweens, keeping the tween of the whole offset apart
 * from that of z alone.
 */
#include "battle/rounds/game_mgr.h"
#include "engine/render/camera.h"

namespace ringfall {
namespace {

constexpr float kDistanceSeconds = 1;

}  // namespace

void GameMgr::SetCamPosTo(Vec3 offset) {
  if (NearlyEqual(m_TransCam->offset, offset)) return;
  m_CamMoveTwn.Kill();
  m_TransCam->offset = offset;
}

void GameMgr::DOCamPosTo(Vec3 offset, float seconds) {
  if (NearlyEqual(m_TransCam->offset, offset)) return;
  m_CamMoveTwn.Kill();
  // The distance tween writes the same offset.z, so left running it would fight the new move over
  // that value.
  m_CamDistTwn.Kill();
  m_CamMoveTwn = TweenValue(*m_TransCam, m_TransCam->offset, offset, seconds);
}

void GameMgr::DOCamDistenceTo(float z) {
  if (m_TransCam->offset.z == z) return;
  m_CamDistTwn.Kill();
  m_CamDistTwn = TweenValue(*m_TransCam, m_TransCam->offset.z, z, kDistanceSeconds);
}

void GameMgr::SetCamDistenceTo(float z) {
  m_CamDistTwn.Kill();
  m_TransCam->offset.z = z;
}

void GameMgr::CamShake() { m_VCamImp->Fire(); }

}  // namespace ringfall
