/*
 * Interrupts the behaviours of both bosses in phase after phase, by breaking the shield, reviving
 * the player, killing the boss or going home, and then checks that no attack goes on. For each
 * moment Reach starts a new round and waits, the interruption follows, and a helper checks what
 * the boss does next. Each pass ends with a kill that must win the round, on the new boss if the
 * player went home. The helpers share the boss handle and the lines, which Reach empties so that
 * earlier refills do not count.
 */
#include <algorithm>

#include "enemies/boss_fixture.h"

namespace ringfall {
namespace {

using enum BossShieldState;

enum class Interruption { Break, Revive, Death, Home };

std::string NameOf(const testing::TestParamInfo<Interruption>& info) {
  // The index is the place in the list of values at the end of this file, so both lists must keep
  // the same order.
  return std::array{"Break", "Revive", "Death", "Home"}[info.index];
}

// Cuts into every phase of every behaviour, and checks that nothing of it goes on afterwards.
class BossInterruptionsTest : public BossTest, public testing::WithParamInterface<Interruption> {
 protected:
  void Reach(int round, int id, float seconds) {
    // Skipping does not lead to the broken behaviour, so another one is begun first and a revive
    // then breaks the shield.
    Begin(round, id == kBroken ? 1 : id);
    if (id == kBroken) Game().OnPlayerRevive();
    RunSeconds(seconds);
    ASSERT_EQ(CurrentID(), id);
    lines.clear();
  }

  // Whether any beam, aim line, hint, attack or sound of the boss is on.
  bool IsAttacking() const {
    // Asked before the boss, since the voices belong to the sound manager and can outlast it.
    if (IsLaserSounding()) return true;
    if (!boss) return false;
    for (const Component* part : boss->GetNode().GetAllBelow<Component>()) {
      const Node& node = part->GetNode();
      const auto* behaviour = dynamic_cast<const BossBehaviour*>(part);
      if (behaviour && behaviour->IsActiveBehaviour() && behaviour->BehaviourID() != kBroken) {
        return true;
      }
      const bool threat =
          node.Name() == "Laser" || node.Name() == "AtkLine" || node.Name() == "RushHint";
      if (threat && node.IsActiveInHierarchy()) return true;
    }
    return false;
  }
  int Refills() const { return static_cast<int>(std::ranges::count(lines, "[QU] 回复完毕!!!")); }

  void ExpectOneRecovery(int round, int interrupted) {
    // If the boss already lay broken, the time since the break is not known here, and there is no
    // attack to come back to.
    const bool fresh = interrupted != kBroken;
    const Vec3 rest = round == kFlyRound ? Vec3{0, 1.5f} : JumpSBBehaviour::m_TarPos;
    const double start = Clock::Now();
    Game().ClearEnemyBullet();
    while (boss->ShieldState == Broken && Clock::Now() < start + 10) {
      ASSERT_FALSE(IsAttacking());
      ASSERT_TRUE(Game().AllEnemyBullet.empty());
      // The boss has 1.1 seconds to fall to its resting place and must then stay there until the
      // shield charges.
      if (Clock::Now() > start + 1.1) {
        ASSERT_LT(Distance(boss->Position(), rest), 0.05f);
      }
      // The minions that it had already asked for are not under test.
      Game().ClearEnShowHints();
      RunFrames(1);
    }
    ASSERT_EQ(boss->ShieldState, Charge);
    if (fresh) {
      EXPECT_NEAR(Clock::Now() - start, boss->ShieldRecoverTime, 0.04);
    }
    ASSERT_TRUE(RunUntil([&] { return CurrentID() != kBroken; }, 2.1f));
    EXPECT_EQ(boss->CurShieldHP, boss->MaxShieldHP);

    // The interrupted behaviour runs properly the next time, and alone.
    while (fresh && CurrentID() != interrupted) SkipBehaviour();
    const int id = CurrentID();
    // A timer left over from the interrupted run could end this behaviour early.
    EXPECT_FALSE(RunUntil([&] { return CurrentID() != id; }, 2));
    EXPECT_EQ(std::ranges::count_if(boss->GetNode().GetAllBelow<BossBehaviour>(),
                                    &BossBehaviour::IsActiveBehaviour),
              1);
    // Two recoveries running side by side would refill twice.
    EXPECT_EQ(Refills(), 1);
  }

  void KillAndExpectAWin() {
    boss->HitByLaser(boss->MaxHP());
    const float shield = boss->CurShieldHP;
    const Vec3 place = boss->Position();
    const auto gone = [&] {
      EXPECT_FALSE(IsAttacking());
      if (!boss) return true;
      EXPECT_EQ(boss->CurShieldHP, shield);
      EXPECT_EQ(boss->Position(), place);
      // Ends the run at the first failure instead of repeating it in each frame.
      return HasFailure();
    };
    ASSERT_TRUE(RunUntil(gone, 2));
    EXPECT_TRUE(Game().IsRoundOver());
  }

  void GoHomeAndComeBack() {
    Game().PauseGame();
    Game().OnPauseBackHome();
    RunFrames(1);
    EXPECT_FALSE(RunUntil([&] { return IsAttacking(); }, 3));
    EXPECT_FALSE(boss);
    EXPECT_EQ(Refills(), 0);

    Game().ResumeGame();
    ASSERT_TRUE(RunUntil([] { return !Game().AllEnemy.empty(); }, 8));
    RunFrames(1);
    ASSERT_EQ(Game().AllEnemy.size(), 1u);
    // The old handle is empty, and the kill that follows needs the new boss.
    boss = dynamic_cast<EnemyBossObj*>(Game().AllEnemy.front().Get());
  }
};

TEST_P(BossInterruptionsTest, LeavesNothingRunningAndTheRoundCanStillBeWon) {
  // Falling, lying, about to refill, refilling.
  const auto brokenMoments = [&](int round) {
    // A round is started just to read the recovery time from its boss.
    MeetBoss(round);
    return std::vector{0.2f, 1.5f, boss->ShieldRecoverTime - 0.1f, boss->ShieldRecoverTime + 1};
  };
  const struct {
    int round, id;
    // Seconds from the first frame of the behaviour, or from the revive for the broken one.
    std::vector<float> moments;
  } phases[] = {
      // Wandering, charging, firing.
      {kFlyRound, kBullets, {0.5f, 1.3f, 1.9f}},
      // Rising, announcing, rushing, turning, aiming, locked, resting, above, descending.
      {kFlyRound, kRush, {2, 4, 4.6f, 5.2f, 6, 6.6f, 10, 11.5f, 14}},
      // Entering, opening, spinning, closing.
      {kFlyRound, kLaser, {0.5f, 1.5f, 2.6f, 16.6f}},
      {kFlyRound, kBroken, brokenMoments(kFlyRound)},
      {kJumpRound, kBroken, brokenMoments(kJumpRound)},
      // Crouching, leaping, charging, bouncing, resting.
      {kJumpRound, kBounces, {0.1f, 0.8f, 1.6f, 3.9f, 15}},
      // Hopping, charging, reloading.
      {kJumpRound, kSideShots, {0.6f, 1.5f, 3}},
      // Rising, summoning, aiming, locked, slamming, resting.
      {kJumpRound, kSummon, {0.5f, 1.1f, 3, 4, 4.35f, 5.5f}},
  };
  for (const auto& [round, id, moments] : phases) {
    for (float moment : moments) {
      SCOPED_TRACE(testing::Message()
                   << "round " << round << ", behaviour " << id << ", " << moment);
      Reach(round, id, moment);
      const BossShieldState before = boss->ShieldState;
      if (GetParam() == Interruption::Break) {
        Shoot(boss->CurShieldHP);
        if (before == Invincible) {
          // An invincible shield takes no damage, so nothing was interrupted and the kill below is
          // all that remains.
          EXPECT_EQ(boss->CurShieldHP, boss->MaxShieldHP);
        } else {
          ExpectOneRecovery(round, id);
        }
      } else if (GetParam() == Interruption::Revive) {
        Game().OnPlayerRevive();
        ExpectOneRecovery(round, id);
      } else if (GetParam() == Interruption::Home) {
        GoHomeAndComeBack();
      }
      // For Death this is the whole interruption.
      if (!HasFailure()) KillAndExpectAWin();
      // A failed ASSERT leaves just the helper it stands in, so the loops have to be stopped here.
      if (HasFailure()) return;
    }
  }
}

TEST_F(BossTest, GoingHomeDuringTheDeathClipLeavesNoBlastAndNoDrops) {
  Begin(kJumpRound, kBounces);
  boss->HitByLaser(boss->MaxHP());
  RunSeconds(1);
  Game().PauseGame();
  Game().OnPauseBackHome();
  // Counted once the way home is taken, so drops from the death that was cut short would raise the
  // number later.
  const size_t drops = Game().AllExpItem.size();
  RunFrames(1);
  EXPECT_FALSE(boss);
  RunSeconds(2);
  EXPECT_EQ(Game().AllExpItem.size(), drops);
}

INSTANTIATE_TEST_SUITE_P(, BossInterruptionsTest,
                         testing::Values(Interruption::Break, Interruption::Revive,
                                         Interruption::Death, Interruption::Home),
                         NameOf);

}  // namespace
}  // namespace ringfall
