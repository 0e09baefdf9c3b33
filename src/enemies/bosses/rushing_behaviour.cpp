/*
 * Lifts the flying boss out of the arena, sends it across three times while minions drop along its
 * path, and brings it down to m_EndPos. The end of the rise starts Rushing, which runs the hints,
 * the aiming and the dashes in order and leaves the descent to ChackNext. Rushing and OnFrame meet
 * in m_isAim: while it is set, the boss follows the player's height. The attack's tweens and
 * coroutines share one token, so they stop together.
 */
#include "enemies/bosses/rushing_behaviour.h"

#include "battle/rounds/game_mgr.h"
#include "engine/animation/clip_player.h"
#include "engine/time/tweens.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/extenstion.h"

namespace ringfall {
namespace {

constexpr Vec3 kAboveArena{0, 30};
constexpr float kRiseSeconds = 3;
constexpr float kHintSeconds = 1.5f;
constexpr float kAimSeconds = 1;
constexpr float kLockSeconds = 0.3f;
constexpr float kDashSeconds = 0.5f;
constexpr float kRushLength = 40;
constexpr float kRestSeconds = 1;
constexpr float kHoverSeconds = 2;
constexpr float kDescentSeconds = 3;

// Keeps the minions inside the walls.
constexpr float kDropMargin = 8;
constexpr float kDropInterval = 0.05f;

}  // namespace

void RushingBehaviour::EnterBehaviour() {
  BossBehaviour::EnterBehaviour();
  m_isAim = false;
  const CancelToken token = RenewToken();
  m_BossCtrl->ShieldState = BossShieldState::Invincible;
  MoveYTo(GetNode(), kAboveArena.y, kRiseSeconds).KillOn(token).OnComplete([this, token] {
    Rushing(token);
  });

  // These are set after the tween is started but still in time, since Rushing reads them only once
  // the three-second rise is over.
  const GameMgr& game = *GameMgr::Instance();
  const bool hard = m_BossCtrl->GetIsHalfHP();
  EnObj1 = hard ? game.EnemyJumperPfb() : game.EnemyPfb();
  EnObj2 = hard ? game.EnemyRushPfb() : game.EnemyFlyPfb();
  enNum = hard ? m_BossCtrl->Data.EnsSpownCountHd : m_BossCtrl->Data.EnsSpownCountEz;
}

void RushingBehaviour::ExitBehaviour() {
  BossBehaviour::ExitBehaviour();
  m_BossCtrl->RushHintAnim->GetNode().SetActive(false);
  // The only place that lifts the invincibility, so it lasts through the final descent as well.
  m_BossCtrl->EndInvincible();
}

void RushingBehaviour::OnFrame() {
  if (!m_isAim) return;
  GetNode().SetPosition(Extenstion::SetY(GetNode().Position(), m_BossCtrl->TarPos().y));
}

Task RushingBehaviour::Rushing(CancelToken token) {
  // A jump, not a move: the boss is still high above the arena.
  GetNode().SetPosition(RushingPoints[0]);
  PlayLHintAnim();
  co_await Delay(kHintSeconds, token);
  co_await Rush(RushingPoints[1], EnObj1, token);

  // Even points are starts and odd ones ends: 0 to 1, 2 to 3, 4 to 5. The dashes to 2 and 4 only
  // bring the boss into place and drop nothing.
  co_await Dash(RushingPoints[2], token);
  PlayRHintAnim();
  co_await AimedRush(3, EnObj1, token);

  co_await Dash(RushingPoints[4], token);
  PlayLHintAnim();
  co_await AimedRush(5, EnObj2, token);

  co_await Delay(kRestSeconds, token);
  GetNode().SetPosition(kAboveArena);
  co_await Delay(kHoverSeconds, token);
  ChackNext();
}

Task RushingBehaviour::AimedRush(int end, Template minion, CancelToken token) {
  m_isAim = true;
  co_await Delay(kAimSeconds, token);
  m_isAim = false;
  co_await Delay(kLockSeconds, token);
  // Up() follows the angle that PlayHintAnim gave the boss, so the hint must come first. At 90
  // degrees up points to the left, and a rush from (20, 3) ends at (-20, 3).
  RushingPoints[end] = GetNode().Position() + GetNode().Up() * kRushLength;
  co_await Rush(RushingPoints[end], minion, token);
}

Task RushingBehaviour::Rush(Vec3 to, Template minion, CancelToken token) {
  // Not awaited, so the minions drop during the dash. At 0.05 seconds apart, ten of them take
  // about as long as the dash does, and a larger number goes on dropping after it.
  SpownEnemys(GetNode().Position(), to, enNum, minion, token);
  SoundMgr::Instance()->PlaySound("BOSSRUSH");
  return Dash(to, token);
}

Task RushingBehaviour::Dash(Vec3 to, CancelToken token) {
  Tween move = MoveTo(GetNode(), to, kDashSeconds);
  co_await Completion(move, token);
}

Task RushingBehaviour::SpownEnemys(Vec3 pos1, Vec3 pos2, int num, Template obj, CancelToken token) {
  // Takes 8 units off each end: a rush from x = 20 to -20 drops its minions between 12 and -12.
  pos1 = MoveTowards(pos1, pos2, kDropMargin);
  pos2 = MoveTowards(pos2, pos1, kDropMargin);
  for (int i = 0; i < num; ++i) {
    GameMgr::Instance()->ShowAppenditemEnemy(obj, GetRandomPointOnLine(pos1, pos2));
    co_await Delay(kDropInterval, token);
  }
}

Vec3 RushingBehaviour::GetRandomPointOnLine(Vec3 a, Vec3 b) { return Lerp(a, b, Random().Value()); }

void RushingBehaviour::PlayHintAnim(float angle) {
  Extenstion::RotateToEuler(GetNode(), {0, 0, angle});
  m_BossCtrl->RushHintAnim->GetNode().SetActive(true);
  m_BossCtrl->RushHintAnim->Play();
}

void RushingBehaviour::ChackNext() {
  // The last rush left the boss lying on its side.
  GetNode().SetRotation({});
  MoveTo(GetNode(), m_EndPos, kDescentSeconds).KillOn(m_BehaviourCtk.Token()).OnComplete([this] {
    IsMoveNext = true;
  });
}

}  // namespace ringfall
