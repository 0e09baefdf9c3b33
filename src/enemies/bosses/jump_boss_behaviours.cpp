/*
 * Drives the three attacks of the jumping boss: bounces across the arena, hops to the player's
 * side, and a rise off the screen that calls in minions and ends in a slam. Each is one coroutine
 * that EnterBehaviour starts on a renewed token; it awaits its jumps, shots and pauses in turn and
 * sets IsMoveNext last. Only the summon also works in every frame, while isAim is set, and only it
 * has an ExitBehaviour of its own, because it takes the body out of the simulation.
 */
#include "enemies/bosses/jump_boss_behaviours.h"

#include "battle/rounds/game_mgr.h"
#include "engine/animation/clip_player.h"
#include "engine/time/tweens.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/extenstion.h"

namespace ringfall {
namespace {

// After each of the three attacks.
constexpr float kRestSeconds = 2;

constexpr float kOpeningLeapSeconds = 1;
constexpr float kForceSpread = 2;
constexpr float kBounceSeconds = 1.2f;
constexpr float kPatternPause = 0.8f;
// The directions of the shots after each landing, and the gun that fires each shot.
constexpr Vec3 kDownLeft{-1, -1}, kDownRight{1, -1};
// Row 0 belongs to the opening leap and rows 1 to 3 to the bounces, so there must be one row more
// than Forcelist has entries.
const std::vector<Vec3> poses[] = {{kDown, kDownRight},
                                   {kDownLeft, kDown, kDownRight},
                                   {kDownLeft, kDown, kDownRight},
                                   {kDownLeft, kDown}};
// Indexed by the shot's place in its row, so it must be at least as long as the longest row.
constexpr int idxes[] = {0, 1, 0};

constexpr float kSideDistance = 5;
constexpr float kHopSeconds = 0.5f;
constexpr float kSettleSeconds = 0.4f;
constexpr float kReloadSeconds = 2;

constexpr Vec3 kAboveArena{0, 50};
constexpr float kRiseSeconds = 1;
constexpr int kWalkers = 5, kJumpers = 5, kFlyers = 3;
constexpr float kSummonPause = 0.6f;
constexpr float kAimSeconds = 2;
constexpr float kLockSeconds = 0.4f;
constexpr float kSlamSeconds = 0.3f;

void PlayJumpSound() { SoundMgr::Instance()->PlaySound("BOSSJUMP"); }

}  // namespace

// --- Bounces ---

void JumpBehaviour::EnterBehaviour() {
  BossBehaviour::EnterBehaviour();
  ConstentJump(RenewToken());
}

Task JumpBehaviour::ConstentJump(CancelToken token) {
  EnemyJumpBossCtrl& boss = *m_BossCtrl;
  boss.Rb2D().Halt();
  co_await boss.PreJump(token);
  PlayJumpSound();
  Tween leap = boss.Leap(m_TarPos, kOpeningLeapSeconds);
  // Holds back the first shots until the boss has arrived at the wall.
  co_await Completion(leap, token);
  co_await Shoot(token, 0);

  for (size_t i = 0; i < Forcelist.size(); ++i) {
    co_await boss.PreJump(token);
    PlayJumpSound();
    // Dri is normalized below, so this alone sets the strength: an entry of 10 gives an impulse
    // between 8 and 12.
    const float force = Forcelist[i] + Random().Range(-kForceSpread, kForceSpread);
    boss.Rb2D().AddImpulse(Dri.Normalized().XY() * force);
    // An impulse has no completion to await, so a fixed time stands in for the flight. Stronger
    // bounces may need a longer one.
    co_await Delay(kBounceSeconds, token);
    co_await Shoot(token, i + 1);
  }
  co_await Delay(kRestSeconds, token);
  IsMoveNext = true;
}

Task JumpBehaviour::Shoot(CancelToken token, size_t pattern) {
  // Each shot is awaited before the next gun aims. Pattern 1, for instance, fires down left from
  // gun 0, straight down from gun 1, then down right from gun 0 again.
  for (size_t shot = 0; shot < poses[pattern].size(); ++shot) {
    EnemyJumpGun& gun = m_BossCtrl->Guns[idxes[shot]];
    gun.AimDir(poses[pattern][shot]);
    co_await gun.ShootBlt(1, token);
  }
  co_await Delay(kPatternPause, token);
}

// --- Side shots ---

void SideShootBehaviour::EnterBehaviour() {
  BossBehaviour::EnterBehaviour();
  JumpAndShoot(RenewToken());
}

Task SideShootBehaviour::JumpAndShoot(CancelToken token) {
  EnemyJumpBossCtrl& boss = *m_BossCtrl;
  do {
    co_await boss.PreJump(token);
    PlayJumpSound();
    const Vec3 player = boss.TarPos();
    // Picks the side of the player that lies toward x = 0, away from the nearer wall: a player at
    // 3 gives -2, and one at -3 gives 2. A player at exactly 0 gets the boss on the right.
    const Vec3 beside = player + kRight * (player.x > 0 ? -kSideDistance : kSideDistance);
    boss.Rb2D().Halt();
    Tween hop = boss.Leap(EnemyBossObj::GetTarGetFloor(beside), kHopSeconds);
    co_await Completion(hop, token);
    co_await Shoot(token);
    ++m_CurTime;
  } while (!IsBhavOver());
  co_await Delay(kRestSeconds, token);
  IsMoveNext = true;
}

Task SideShootBehaviour::Shoot(CancelToken token) {
  EnemyJumpBossCtrl& boss = *m_BossCtrl;
  // Up at 45 degrees on the player's side. The side is read before the settling pause, while gun 0
  // takes its aim after it.
  const Vec3 overPlayer{boss.TarPos().x > boss.Position().x ? 1.f : -1.f, 1};
  co_await Delay(kSettleSeconds, token);
  boss.Guns[0].AimAt(boss.TarPos());
  boss.Guns[1].AimDir(overPlayer);
  for (EnemyJumpGun& gun : boss.Guns) co_await gun.ShootBlt(1, token);
  // Follows each round, the last one included, so about 4 seconds pass between the final shots and
  // the end of the attack.
  co_await Delay(kReloadSeconds, token);
}

// --- Summon and slam ---

void SummonBehaviour::EnterBehaviour() {
  BossBehaviour::EnterBehaviour();
  MoveUp(RenewToken());
  // MoveUp sets this only after the rise and the summoning, so clearing it after the call undoes
  // nothing.
  isAim = false;
  ShowHint(false);
}

void SummonBehaviour::ExitBehaviour() {
  // Gives back what MoveUp took away, which matters when the attack is cut short before the slam
  // has landed.
  m_BossCtrl->Rb2D().SetSimulated(true);
  m_BossCtrl->EndInvincible();
  ShowHint(false);
  BossBehaviour::ExitBehaviour();
}

void SummonBehaviour::OnFrame() {
  if (!isAim) return;
  const Vec3 player = m_BossCtrl->TarPos();
  // The boss keeps its height and follows only the player's x, while the hint sits on the player.
  GetNode().SetPosition(Extenstion::SetX(GetNode().Position(), player.x));
  m_BossCtrl->RushHintAnim->GetNode().SetPosition(player);
}

Task SummonBehaviour::MoveUp(CancelToken token) {
  EnemyJumpBossCtrl& boss = *m_BossCtrl;
  boss.ShieldState = BossShieldState::Invincible;
  // The body stays out of the simulation until the slam has landed, as tweens move the node in the
  // meantime.
  boss.Rb2D().SetSimulated(false);
  PlayJumpSound();
  Tween rise = MoveTo(GetNode(), kAboveArena, kRiseSeconds);
  co_await Completion(rise, token);

  const GameMgr& game = *GameMgr::Instance();
  // The three kinds come one after another, thirteen enemies in all.
  co_await SpownEns(game.EnemyPfb(), kWalkers, token);
  co_await SpownEns(game.EnemyJumperPfb(), kJumpers, token);
  co_await SpownEns(game.EnemyFlyPfb(), kFlyers, token);
  co_await Delay(kSummonPause, token);

  isAim = true;
  ShowHint(true);
  co_await Delay(kAimSeconds, token);
  isAim = false;
  // The landing point is settled before the lock pause, which leaves the player about 0.7 seconds,
  // 0.4 of pause and 0.3 of slam, to get out of the way.
  const Vec3 landing = boss.GetTarGetFloor();
  co_await Delay(kLockSeconds, token);

  ShowHint(false);
  SoundMgr::Instance()->PlaySound("BOSSRUSH");
  Tween slam = MoveTo(GetNode(), landing, kSlamSeconds);
  co_await Completion(slam, token);
  boss.Rb2D().SetSimulated(true);
  boss.EndInvincible();
  co_await Delay(kRestSeconds, token);
  IsMoveNext = true;
}

Task SummonBehaviour::SpownEns(Template enemy, int count, CancelToken token) {
  for (int i = 0; i < count; ++i) {
    GameMgr::Instance()->ShowAppenditemEnemy(enemy, GameMgr::GetRandomSpPos());
    // Spreads the spawning out to one enemy per frame.
    co_await NextFrame(token);
  }
}

void SummonBehaviour::ShowHint(bool shown) {
  ClipPlayer& hint = *m_BossCtrl->RushHintAnim;
  hint.GetNode().SetActive(shown);
  if (shown) hint.Play();
}

}  // namespace ringfall
