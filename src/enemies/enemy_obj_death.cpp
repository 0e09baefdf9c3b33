/*
 * Decides what a killed enemy leaves behind and then removes it. A rewarded kill runs
 * KilledByPlayer, adds the drops that the carrier flags call for, and then enters OnDead; a kill
 * by plain touch only leaves the enemy list first. OnDead sets m_IsDead and takes the body out of
 * physics. Burst destroys the node, called from the Dead clip's event or directly when there is no
 * state machine.
 */
#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_obj.h"
#include "engine/animation/state_machine.h"
#include "engine/render/shapes.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/util_base.h"

namespace ringfall {
namespace {

constexpr int kCarriedExp = 10;
constexpr int kHealItemsOfBallKill = 3;

}  // namespace

void EnemyObj::SetAppendHealitem() {
  m_CanSpownItem = true;
  AttachIcon();
}

void EnemyObj::SetAppendExpitem() {
  m_CanSpownMoreExp = true;
  AttachIcon();
  // The colour must follow AttachIcon, which replaces the sprite.
  m_AppendUIitem->color = UtilBase::ColorUtil::TryParseHtmlString(Const::PlayerBlueColor);
}

void EnemyObj::AttachIcon() {
  // An enemy given both items shows only the later icon, but both flags stay set and both drops
  // come.
  ChackDesUIitem();
  m_AppendUIitem = GameMgr::Instance()->ShowHealitemUI(GetNode()).Get<SpriteView>();
}

void EnemyObj::ChackDesUIitem() {
  // OnDead and OnDestroy can both come here for one enemy, hence the test.
  if (m_AppendUIitem) m_AppendUIitem->GetNode().Destroy();
}

void EnemyObj::ChackShowHealitem() {
  if (!m_CanSpownItem) return;
  // The heal item starts from the icon if there is one, so this has to run before OnDead removes
  // the icon.
  const Node& source = m_AppendUIitem ? m_AppendUIitem->GetNode() : GetNode();
  GameMgr::Instance()->ShowHealitemToPlayer(source.Position());
}

void EnemyObj::ChackShowExpitem() {
  if (m_CanSpownMoreExp) GameMgr::Instance()->SquirtOutMoreExpItems(Position(), kCarriedExp);
}

void EnemyObj::ChackDead() {
  if (!m_IsDead && CurHP() <= 0) KilledByBullet();
}

void EnemyObj::KilledByPlayer() {
  GameMgr& game = *GameMgr::Instance();
  UtilBase::ActionUtil::OnPlayerKilledEn();
  game.CurPlayerObj().AddKilledNum(1);
  game.RemoveEnemyObj(*this);
  // An ExpNum of 1 gives a single item, as does 0 or less; 5 is passed on as 5.
  if (ExpNum < 2) {
    game.SquirtOutExpItem(Position());
  } else {
    game.SquirtOutMoreExpItems(Position(), ExpNum);
  }
}

void EnemyObj::KilledByBullet() {
  KilledByPlayer();
  ChackShowHealitem();
  ChackShowExpitem();
  OnDead();
}

void EnemyObj::KilledByPlayerBall() {
  KilledByPlayer();
  if (m_CanSpownItem) GameMgr::Instance()->SquirtOutHealitems(Position(), kHealItemsOfBallKill);
  ChackShowExpitem();
  OnDead();
  GameMgr::Instance()->ChackShootOnEnDead(Position());
}

void EnemyObj::KilledByTouchPlayer() {
  GameMgr::Instance()->RemoveEnemyObj(*this);
  OnDead();
}

void EnemyObj::OnDead() {
  if (m_IsDead) return;
  m_IsDead = true;
  // Body and collider go off now because the node stays until the death clip ends.
  m_Rb2D->SetSimulated(false);
  m_Col->SetEnabled(false);
  ChackDesUIitem();
  if (m_Anim) {
    m_Anim->Trigger(EnemyAnim::Dead);
  } else {
    OnAnimEvent_Dead();
  }
}

void EnemyObj::OnAnimEvent_Dead() { Burst(); }

Node& EnemyObj::Burst() {
  Node& blast = GameMgr::Instance()->ShowEnBlastEff(Position());
  GetNode().Destroy();
  SoundMgr::Instance()->PlaySound("ENDIE");
  return blast;
}

void EnemyObj::OnDesSelf() {
  GameMgr::Instance()->ShowEnBlastEff(Position());
  // Later hits on the node are ignored from here on. RemoveEnemyObj is not called, so the caller
  // must drop its own entry.
  m_IsDead = true;
  GetNode().Destroy();
  ChackDesUIitem();
}

}  // namespace ringfall
