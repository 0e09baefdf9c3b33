#pragma once

#include "battle/progression/const.h"
#include "battle/projectiles/bullet_base.h"
#include "enemies/enemy_obj.h"
#include "engine/animation/state_machine.h"
#include "engine/time/clock.h"
#include "support/game_test.h"
#include "ui/forms/game_form.h"
#include "ui/widgets/msg_chack_box.h"
#include "ui/widgets/shape_ring_sld.h"

namespace ringfall {

// The real game, with the few moves that every test of the player needs.
class PlayerTest : public GameTest {
 protected:
  using Atrb = PlayerAtrbType;

  static constexpr float kFloorY = Const::PlayerStartPos.y;
  // Clear of every platform up to the height of a jump from the floor.
  static constexpr float kOpenX = 13;

  static RunEdit WithLevel(Atrb type, int lv) {
    return [type, lv](PlayerData& run) {
      std::ranges::find(run.PlayerAtrbLv, type, &PlayerAtrbLevel::Type)->Lv = lv;
    };
  }

  static Vec3 At() { return Player().Position(); }
  static Body& Rb() { return Player().GetNode().Get<Body>(); }
  static PlayerData& RunData() { return Game().GetCurPlayerData(); }
  static std::string_view Pose() { return Player().m_CharaAnim->CurrentState(); }
  static std::vector<BulletBase*> Shots() {
    return Player().GetNode().Parent()->GetAllBelow<BulletBase>();
  }

  void PlaceAt(Vec3 position) {
    Player().GetNode().Place(position);
    RunFrames(2);
  }
  void Land() {
    ASSERT_TRUE(RunUntil([] { return Player().IsGrounded() && Rb().Velocity().y == 0; }, 3));
  }

  // An enemy that stays where it is put and outlasts any test.
  EnemyObj& Dummy(Vec3 position) {
    PlayerCtrl::StopEns = true;
    EnemyObj& enemy = Spawn("EnemyFly", position);
    enemy.SetMaxHP(1000);
    enemy.SetCurHP(1000);
    return enemy;
  }

  void Die() {
    Player().SetCurHP(1);
    Player().TakeDmg(1, 0);
    ASSERT_TRUE(Player().IsDead());
  }
  void DieUntilOffered() {
    Die();
    ASSERT_TRUE(RunUntil(MsgChackBox::IsShown, 1));
  }
  void AnswerOffer(bool yes) {
    Tap((yes ? MsgChackBox::init->m_YesBtn : MsgChackBox::init->m_NoBtn)->GetNode());
    RunFrames(2);
  }
};

}  // namespace ringfall
