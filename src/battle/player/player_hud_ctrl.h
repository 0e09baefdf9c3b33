#pragma once

#include <string_view>

#include "foundation/common.h"

namespace engine {
class ClipPlayer;
class Disc;
class PositionConstraint;
}  // namespace engine

namespace ringfall {

class EnemyObj;
class ShapeRingSld;

// The gauges that surround the player in the world, and the aim ring, which shows the fire range
// until it closes in on a target. The player tells it of every change.
class PlayerHUDCtrl : public Component {
 public:
  // Set by the scene.
  Handle<Disc> m_AtkRingDisc;
  Handle<ShapeRingSld> m_EnemyHPSld;
  // Holds the aim ring on the player while nothing is aimed.
  Handle<PositionConstraint> m_AtkRingConstraint;
  Handle<Node> Crosshairs;
  Handle<ClipPlayer> m_DoubleJumpAnim;
  Handle<ShapeRingSld> KilledSld, BallingSld, HPSld, InvsbSld;
  Handle<Disc> BallSldBoder1, BallSldBoder2, BallingGridDisc, KilledGridDisc;
  // The range skill's pulse and what plays it.
  Handle<Disc> EnblastDisc;
  Handle<ClipPlayer> EnZoneAnim;

  float AimRange = 0;

  void OnCreate() override;
  void OnStart() override;

  void SetHUDAct(bool b) { GetNode().SetActive(b); }
  void SetAimRingAct(bool b);
  void SetAtkRang(float r);
  // Every frame; `b` is whether `tarObj` is being aimed at.
  void ChackAimRing(bool b, const EnemyObj* tarObj);
  void ShowTargetEnemyHP(float hp, float maxhp);

  // The in-game form's bar shows the same. With `b` the change leaves a trail.
  void SetHPSld(float hp, float max, bool b);
  void SetInvsbSldValue(float f);
  void SetKilledSldAct(bool b);
  void SetKilledSldValue(float f);

  // The ring's length, for this many charges.
  void SetBallingSldMax(float max);
  void SetBallingSldValue(float f);
  // Also colours the fill by the `num` charges left.
  void SetBallingSldValue(float f, float num);
  void SetBallingValueColor(std::string_view s);

  void SetActDoubleJumpTips(bool b);
  // Shows the air jump being granted (true) or used (false).
  void SetActDoubleJumpOn(bool b);

 private:
  Color BallingNormalColor, Balling0Color, BallingSldNColor, KilledGridNColor;
};

}  // namespace ringfall
