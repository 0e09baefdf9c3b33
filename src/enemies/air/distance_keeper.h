#pragma once

#include <optional>

#include "enemies/enemy_data.h"
#include "enemies/enemy_obj.h"

namespace ringfall {

// The base of the flyer and the flying shooter, which keep within a band of distances from the
// player.
class DistanceKeeper : public EnemyObj {
 public:
  bool NearPlayer() const override { return Distance(Position(), m_TarPos) < m_CloseDist; }
  bool FarAwayPlayer() const { return Distance(Position(), m_TarPos) > m_FarDist; }

 protected:
  void CopyFlyingData(const EnemyFlyingData& record) {
    CopyAtrbs(record);
    SetMoveSpeed(record.MoveSpeed);
    m_FarDist = record.FarDist;
    m_CloseDist = record.CloseDist;
  }

  // Away from a near player, toward a far one, and nothing inside the band.
  std::optional<Vec3> Steering() const {
    if (NearPlayer()) return Position() - m_TarPos;
    if (FarAwayPlayer()) return m_TarPos - Position();
    return std::nullopt;
  }

  // The last steering.
  Vec3 dir;

 private:
  float m_FarDist = 0;
  float m_CloseDist = 0;
};

}  // namespace ringfall
