/*
 * Runs a boss from its intro to its death. InitData gathers the nodes and behaviours; after the
 * intro a scheduler loop enters a behaviour, waits for its IsMoveNext, exits it and draws the
 * next. Breaking the shield cancels that loop through m_StateSwitchCts, and a full shield starts a
 * new one. Death stops the current attack and the body, then leaves the drops and the report of
 * the kill to the "DIE" event of the death clip.
 */
#include "enemies/bosses/enemy_boss_obj.h"

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "enemies/enemy_data.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/state_machine.h"
#include "engine/physics/physics.h"
#include "engine/time/tweens.h"
#include "foundation/anim_event_helper.h"
#include "foundation/extenstion.h"
#include "foundation/util_base.h"
#include "ui/forms/game_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/shape_ring_sld.h"

namespace ringfall {
namespace {

constexpr float kIntroSeconds = 2;
constexpr int kFirstBehaviour = 1;

constexpr float kProbeDrop = 0.5f;
constexpr float kProbeLength = 10;

constexpr float kBadlyHurt = 0.5f, kHurt = 0.9f;
constexpr int kHealsWhenBadlyHurt = 6, kHealsWhenHurt = 3;

constexpr float kDeathSwell = 1.2f;
constexpr float kDeathSwellSeconds = 0.2f;
constexpr float kDeathBlastScale = 2;
constexpr int kDeathExp = 70;

}  // namespace

void EnemyBossObj::CopyBossData(const EnemyBossBaseData& record) {
  SetMoveSpeed(record.MoveSpeed);
  SetMaxHP(record.MaxHP);
  CurShieldHP = MaxShieldHP = record.ShieldHP;
  ShieldRecoverTime = record.ShieldRecoverTime;
}

void EnemyBossObj::InitData() {
  const Node& node = GetNode();
  m_CirCol = node.Get<CircleCollider>();
  // Remembered because breaking the shield shrinks the circle, and the recovery has to restore it.
  m_ColR = m_CirCol->Radius();
  RushHintAnim = node.Find("RushHint").Get<ClipPlayer>();

  for (BossBehaviour* behaviour : node.GetAllBelow<BossBehaviour>()) {
    m_AllBehaviours.emplace_back(behaviour);
    behaviour->InitBehaviour(*this);
  }
  m_BhavIDList = m_BhavIDs;

  ShieldAnim = node.Find("ShieldRender").Get<ClipPlayer>();
  ShieldTrans = node.Find("ShieldRender/ShieldSilder");
  m_ShieldSld = ShieldTrans->Get<ShapeRingSld>();
  ShieldWaveAnim = node.Find("ShieldRender/ShieldWave").Get<ClipPlayer>();

  Node& death = node.Find("DeadAnim");
  DeadAnim = death.Get<ClipPlayer>();
  DeadAnimHelper = death.Get<AnimEventHelper>();
  DeadAnimHelper->OnAnimEvent.Set(*this, [this](const std::string& e) { OnAnimEvent(e); });
  Extenstion::TrySetActive(death, false);
}

StateMachine& EnemyBossObj::Anim() const { return *m_Anim; }

// The ray starts half a unit below the point and reaches 10 units down. A surface hit at y = -3
// gives y = -2, one unit above it. Without a hit the result is kUp itself, whatever the point was.
Vec3 EnemyBossObj::GetTarGetFloor(Vec3 tarpos) {
  static const LayerMask kGround = Layers({Const::ColLayer::Floor, Const::ColLayer::OneWayPlat});
  const Vec3 origin = tarpos + kDown * kProbeDrop;
  const auto hit = Physics::CastRay(origin.XY(), kDown.XY(), kProbeLength, kGround);
  return Vec3(hit ? hit->point : Vec2{}) + kUp;
}

// --- Behaviours ---

void EnemyBossObj::OnStart() {
  EnemyObj::OnStart();
  Intro();
}

Task EnemyBossObj::Intro() {
  UIMgr::GameForm->SetBossUIAct(true);
  StartShieldHPUI();
  co_await Delay(kIntroSeconds);
  // The wait above takes no token, so ExitAttack can't end it, and a boss that died meanwhile must
  // not start its behaviours.
  if (m_IsDead) co_return;

  m_CurBhavID = kFirstBehaviour;
  // The first behaviour counts as drawn, so the next draw can't repeat it.
  Extenstion::TryRemove(m_BhavIDList, m_CurBhavID);
  m_CurBehaviour = GetBehaviourByID(m_CurBhavID);
  ShieldState = BossShieldState::On;
  StartBossBehaviour(m_StateSwitchCts.Token());
  StartPos = Position();
}

void EnemyBossObj::StartShieldHPUI() {
  m_ShieldSld->DODoubleValue(1, kIntroSeconds);
  UIMgr::GameForm->StartBossHPUI();
}

Task EnemyBossObj::StartBossBehaviour(CancelToken token) {
  // Looks up m_CurBehaviour at each check, so the one lambda serves every round of the loop.
  const auto finished = [this] { return m_CurBehaviour->IsMoveNext; };
  while (true) {
    m_CurBehaviour->EnterBehaviour();
    co_await Until(finished, token);
    m_CurBehaviour->ExitBehaviour();
    m_CurBehaviour = GetNextBehaviour();
  }
}

// With the ids 1, 2 and 3, drawing 3 last empties the bag, which is refilled with 1 and 2 only; 3
// returns at the refill after that. m_BhavIDs needs at least two ids, or the bag would stay empty
// after a refill.
BossBehaviour* EnemyBossObj::GetNextBehaviour() {
  m_CurBhavID = Extenstion::GetRandom(m_BhavIDList);
  Extenstion::TryRemove(m_BhavIDList, m_CurBhavID);
  if (m_BhavIDList.empty()) {
    m_BhavIDList = m_BhavIDs;
    std::erase(m_BhavIDList, m_CurBhavID);
  }
  return GetBehaviourByID(m_CurBhavID);
}

// The scheduler uses the result unchecked, so each id in m_BhavIDs needs a behaviour with that id
// on the boss.
BossBehaviour* EnemyBossObj::GetBehaviourByID(int id) const {
  for (const Handle<BossBehaviour>& behaviour : m_AllBehaviours) {
    if (behaviour->BehaviourID() == id) return behaviour.Get();
  }
  return nullptr;
}

// Never the shield-broken behaviour, whose exit would start a refill.
void EnemyBossObj::ExitAttack() {
  m_StateSwitchCts.Cancel();
  // The id is tested first because it is 0 during the intro as well, when m_CurBehaviour is still
  // null.
  if (m_CurBhavID != ShieldBrokenBehaviour::ID && m_CurBehaviour->IsActiveBehaviour()) {
    m_CurBehaviour->ExitBehaviour();
  }
}

// --- Drops and death ---

void EnemyBossObj::SquirtOutItem(int count) {
  GameMgr::Instance()->SquirtOutMoreExpItems(Position(), count);
}

void EnemyBossObj::SquirtOutHealitem() {
  GameMgr& game = *GameMgr::Instance();
  if (!game.GetPlayerHPLower(kHurt)) return;
  // Passing only the 0.9 test gives 3 items, passing the 0.5 test too gives 6, and failing the
  // first gives none.
  const bool badly = game.GetPlayerHPLower(kBadlyHurt);
  game.SquirtOutHealitems(Position(), badly ? kHealsWhenBadlyHurt : kHealsWhenHurt);
}

void EnemyBossObj::KilledByBullet() {
  UtilBase::ActionUtil::OnPlayerKilledEn();
  GameMgr::Instance()->RemoveEnemyObj(*this);
  OnDead();
}

void EnemyBossObj::OnDead() {
  if (m_IsDead) return;
  ExitAttack();
  // A boss that dies with its shield broken has shown the break already.
  if (m_CurBhavID != ShieldBrokenBehaviour::ID) ShieldBreak();
  m_IsDead = true;

  // The fall after a break would bring the body back to life when it ends.
  Node& node = GetNode();
  node.KillTweens();
  // Its completion would end the broken phase and start the scheduler again on a dead boss.
  m_RefillTwn.Kill();
  m_Rb2D->SetSimulated(false);
  m_Col->SetEnabled(false);

  DeadAnim->GetNode().SetActive(true);
  DeadAnim->Play();
  // The swell starts at 1.2 and shrinks back to 1. It has to follow KillTweens, which would stop
  // it.
  node.SetLocalScale(kDeathSwell);
  ScaleTo(node, 1, kDeathSwellSeconds);
  m_Anim->Trigger(Const::Anim::BossHited);
}

void EnemyBossObj::OnAnimEvent(const std::string& e) {
  if (e == "DIE") OnAnimEvent_Dead();
}

void EnemyBossObj::OnAnimEvent_Dead() {
  GameMgr::Instance()->ShowEnBlastEff(Position()).SetLocalScale(kDeathBlastScale);
  GetNode().Destroy();
  SquirtOutItem(kDeathExp);
  SquirtOutHealitem();
  UtilBase::ActionUtil::OnBossKilled();
}

void EnemyBossObj::OnDesSelf() {
  ExitAttack();
  EnemyObj::OnDesSelf();
}

// ExitAttack may have run before, on death or removal. The behaviour is inactive by then, so only
// the cancel is repeated.
void EnemyBossObj::OnDestroy() {
  ExitAttack();
  EnemyObj::OnDestroy();
}

}  // namespace ringfall
