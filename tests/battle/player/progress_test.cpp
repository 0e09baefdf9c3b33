/*
 * Checks how experience becomes points, how points become levels, and how kills set off the skills
 * that levels unlock. Kills fill a counter to 10; a short charge follows, then the skills go off
 * and a window runs in which further kills do not count. Skill tests start a round with the needed
 * levels, fill the counter and look at what has appeared. Death and the way home can fall in the
 * middle of that, so several tests break in there and check that no shots, lasers, freeze or extra
 * speed remain.
 */
#include "battle/player/player_test.h"
#include "battle/projectiles/sht_spd_laser.h"
#include "enemies/enemy_blt_ctrl.h"

namespace ringfall {
namespace {

using PlayerPoints = PlayerTest;

TEST_F(PlayerPoints, TheRunCanBeAskedForBeforeAnyGame) {
  LaunchAtHome();
  RunSeconds(0.5f);
  EXPECT_EQ(Player().GetAtrbValue(Atrb::MaxHP), 10);
  EXPECT_FALSE(Player().PGRData().GetExtraUpGrade(UpgradeType::AutoGetExp));
  EXPECT_FALSE(Player().GetHPLower(0.5f));
  EXPECT_FALSE(Player().HUD().GetNode().IsActive());
  Shot("player_at_home");
}

TEST_F(PlayerPoints, AnItemGivesAtMostOnePointAndEveryPointRaisesTheNeed) {
  StartQuietRound();
  Player().AddExp(4);
  EXPECT_EQ(Player().GetSPs(), 0);
  // The need rises with each point and is 15 after two, so 34 would pay for two points. One is
  // given and the surplus is dropped, though AllExp keeps the whole 34.
  Player().AddExp(30);
  EXPECT_EQ(Player().GetSPs(), 1);
  EXPECT_EQ(RunData().Exp, 0);
  EXPECT_EQ(RunData().AllExp, 34);
  Player().AddSkillPoint(1);
  EXPECT_EQ(Player().PGRData().GetNextLvUPExp(), 15);

  const Text& counter = *UIMgr::GameForm->m_PlayerSkillPointsTxt;
  EXPECT_EQ(counter.GetText(), "0") << "until the icon arrives";
  RunSeconds(3);
  EXPECT_EQ(counter.GetText(), "2");
}

TEST_F(PlayerPoints, CardsSpendPointsAndChangeThePlayer) {
  StartQuietRound([](PlayerData& run) {
    run.SkillPoints = 4;
    run.PlayerHP = 7;
  });
  std::vector<int> left;
  Game().OnPlayerUseSP.Add(Player(), [&](int points) { left.push_back(points); });

  Player().UsePoints(UpgradeData(Atrb::MaxHP, 1).PlayerAtrbUpgrade);
  EXPECT_EQ(Player().MaxHP(), 12);
  EXPECT_EQ(Player().CurHP(), 9);
  Player().UsePointHeal(2);
  EXPECT_EQ(Player().CurHP(), 11);
  // Costs one point although it moves three levels. Losing a level of MaxHP brings the maximum
  // from 12 to 10 and cuts the health of 11 down to it.
  const UpgradeData::AtrbTypeUpgrade kTradeOff[] = {{Atrb::MoveSpeed, 2}, {Atrb::MaxHP, -1}};
  Player().UsePoints(kTradeOff);
  EXPECT_EQ(Player().CurHP(), 10);
  EXPECT_EQ(Player().MoveSpeed(), Game().PlayerCfg.GetAtrb(Atrb::MoveSpeed).ValueAt(2));

  EXPECT_FALSE(Player().ChackSPUpgrade(UpgradeData(UpgradeType::HitEnBlt)));
  EXPECT_FALSE(Player().PGRData().GetExtraUpGrade(UpgradeType::HitEnBlt));
  EXPECT_EQ(left, (std::vector{3, 2, 1}));
  EXPECT_EQ(RunData().Level, 2) << "healing is no level";
  EXPECT_EQ(sdk.CountEvents("LevelUp2"), 1);

  Player().SubPoints(Atrb::MoveSpeed, -1);
  EXPECT_EQ(left.back(), 2) << "taking a level back returns its point";
  EXPECT_EQ(Player().MoveSpeed(), Game().PlayerCfg.GetAtrb(Atrb::MoveSpeed).ValueAt(1));
}

// Passive level n is attribute level 1 + 3n, so 1, 2 and 3 stand for 4, 7 and 10.
class PlayerSkills : public PlayerTest {
 protected:
  // With `type` at the passive level `lv`.
  void StartWithSkill(Atrb type, int lv) { StartQuietRound(WithLevel(type, 1 + 3 * lv)); }

  // Fills the counter and runs up to the frame in which the skills go off.
  void Burst() {
    Player().AddKilledNum(10);
    RunSeconds(0.42f);
  }

  static size_t LaserCount() {
    return Player().GetNode().Parent()->GetAllBelow<ShtSpdLaser>().size();
  }
  static void MaxOut(PlayerData& run) {
    for (PlayerAtrbLevel& atrb : run.PlayerAtrbLv) atrb.Lv = 10;
  }
};

TEST_F(PlayerSkills, KillsCountOnlyOnceUnlockedAndNotDuringTheWindow) {
  StartQuietRound(WithLevel(Atrb::MaxHP, 3));
  Player().AddKilledNum(1);
  EXPECT_EQ(Player().KillCounter().CurNum, 0);
  EXPECT_FALSE(Player().HUD().KilledSld->GetNode().IsActive());

  Player().ChangePoints(Atrb::MaxHP, 1);
  Player().SetCurHP(5);
  Player().AddKilledNum(9);
  RunSeconds(1);
  EXPECT_EQ(Player().CurHP(), 5);
  Player().AddKilledNum(1);
  // After about 0.4 s of charging, 1 s of the 2 s window has passed, so the gauge shows half. The
  // kill at 1.4 s is dropped; the one at 2.5 s falls after the window and is the first counted.
  RunSeconds(1.4f);
  EXPECT_EQ(Player().CurHP(), 6);
  EXPECT_NEAR(Player().HUD().KilledSld->Value, 0.5f, 0.03f);
  Player().AddKilledNum(1);
  RunSeconds(1.1f);
  Player().AddKilledNum(1);
  EXPECT_EQ(Player().KillCounter().CurNum, 1);
}

TEST_F(PlayerSkills, TheMagnetAloneUnlocksTheCounterAndPullsInWhatIsInRange) {
  StartQuietRound([](PlayerData& run) { run.ExtraUpgrads[UpgradeType::AutoGetExp] = true; });
  Game().SquirtOutExpItem({3.5f, kFloorY}, 0, 0);
  Game().SquirtOutExpItem({8, kFloorY}, 0, 0);
  RunSeconds(1.5f);
  EXPECT_EQ(RunData().AllExp, 0);
  Burst();
  RunSeconds(2);
  EXPECT_EQ(Game().AllExpItem.size(), 1u);
  EXPECT_GT(RunData().AllExp, 0);
}

TEST_F(PlayerSkills, SpeedLastsLongerFromLevelTwoAndFreezesEnemiesAtThree) {
  for (const auto& [lv, seconds] : {std::pair{1, 2.f}, {2, 3.5f}, {3, 3.5f}}) {
    StartWithSkill(Atrb::MoveSpeed, lv);
    const float base = Player().MoveSpeed();
    Burst();
    RunSeconds(seconds - 0.1f);
    EXPECT_EQ(Player().MoveSpeed(), base + 3);
    EXPECT_EQ(PlayerCtrl::StopEns, lv == 3);
    RunSeconds(0.2f);
    EXPECT_EQ(Player().MoveSpeed(), base);
    EXPECT_FALSE(PlayerCtrl::StopEns);
  }
  // Uses the round left by the last pass, at level 3, so that a freeze is in force when the player
  // dies.
  Burst();
  Die();
  RunFrames(3);
  EXPECT_FALSE(PlayerCtrl::StopEns);
}

TEST_F(PlayerSkills, BulletRingsDoubleAtLevelTwoAndPierceAtThree) {
  // Level 1 sends ten shots one after another, so the first is out alone; from level 2 ten leave
  // at once, and a second ten follow within 0.7 s.
  const struct {
    int lv;
    size_t atOnce, inAll;
  } kCases[] = {{1, 1, 10}, {2, 10, 20}, {3, 10, 20}};
  for (const auto& [lv, atOnce, inAll] : kCases) {
    StartWithSkill(Atrb::WpDmg, lv);
    Burst();
    EXPECT_EQ(Shots().size(), atOnce);
    RunSeconds(0.7f);
    ASSERT_EQ(Shots().size(), inAll);
    EXPECT_EQ(Shots().back()->BulletData().IsPenetrate, lv == 3);
  }
}

TEST_F(PlayerSkills, ThePulseClearsBulletsOnlyAtLevelThreeAndWithAnEnemyInRange) {
  const struct {
    int lv;
    bool enemy, cleared;
  } kCases[] = {{2, true, false}, {3, false, false}, {3, true, true}};
  for (const auto& [lv, enemy, cleared] : kCases) {
    StartWithSkill(Atrb::WpFireRange, lv);
    // With the gun off and Dummy stopping enemies from moving by themselves, a push from x = 2
    // past 3 can be put down to the pulse.
    Player().SetActGun(false);
    const Handle<EnemyObj> pushed = enemy ? &Dummy({2, 2}) : nullptr;
    Game().ShowEnemyBlt({-3, 1}, {}, 1, 0);
    Burst();
    EXPECT_EQ(Game().AllEnemyBullet.empty(), cleared);
    RunSeconds(0.5f);
    if (enemy) {
      EXPECT_GT(pushed->Position().x, 3);
    }
  }
}

TEST_F(PlayerSkills, TheRefillAddsChargesUpToFull) {
  // Full is 8 at level 1 and the refill adds 3: from 0 it reaches 3, from 6 it would reach 9 and
  // stops at 8.
  for (const auto& [lv, spent, after] : {std::tuple{1, 8, 3.f}, {1, 2, 8.f}, {2, 11, 6.f}}) {
    StartWithSkill(Atrb::BallingTims, lv);
    PlaceAt({0, 40});  // the ground would charge the ball too
    Player().SubJump(spent);
    Burst();
    RunSeconds(0.85f);
    EXPECT_NEAR(Player().BallCharges().CurNum, after, 0.03f);
  }
}

TEST_F(PlayerSkills, ANewLaserReplacesTheOldAndDeathRemovesIt) {
  StartWithSkill(Atrb::WpFireRate, 2);
  Burst();
  Player().ShowSkillLaser(2);
  RunFrames(1);
  EXPECT_EQ(LaserCount(), 1u);
  Die();
  RunFrames(3);
  EXPECT_EQ(LaserCount(), 0u);
}

TEST_F(PlayerSkills, DyingWhileChargingLosesTheBurstButNotTheCounter) {
  StartWithSkill(Atrb::WpDmg, 2);
  Player().AddKilledNum(10);
  // Two frames lie well inside the charge, so the death comes before the burst.
  RunFrames(2);
  DieUntilOffered();
  AnswerOffer(true);
  Player().AddKilledNum(3);
  EXPECT_EQ(Player().KillCounter().CurNum, 3);
  RunSeconds(1);
  EXPECT_TRUE(Shots().empty());

  Game().OnPauseBackHome();
  Game().ResumeGame();
  EXPECT_EQ(Player().KillCounter().CurNum, 0);
}

TEST_F(PlayerSkills, NothingOfABurstReachesTheHomeScreen) {
  // 0.1 s falls in the charge and 0.5 s after the burst, which comes at about 0.42 s.
  for (const float secondsIn : {0.1f, 0.5f}) {
    StartQuietRound(MaxOut);
    Player().AddKilledNum(10);
    KeyDown(KeyName::Left);
    PressKey(KeyName::Jump);
    RunSeconds(secondsIn);
    Shot(secondsIn < 0.4f ? "player_charging" : "player_burst");
    Game().OnPauseBackHome();
    RunFrames(1);
    const size_t inFlight = Shots().size();
    // Checked before Dummy is called, because Dummy sets StopEns itself.
    EXPECT_FALSE(PlayerCtrl::StopEns);
    EXPECT_EQ(Pose(), "Idle");

    Dummy({3, 0});
    RunSeconds(0.6f);
    EXPECT_LE(Shots().size(), inFlight);
    RunSeconds(1);
    EXPECT_TRUE(Shots().empty()) << "nor does the player shoot there";
    EXPECT_EQ(LaserCount(), 0u);
    EXPECT_EQ(Player().MoveSpeed(), Player().GetAtrbValue(Atrb::MoveSpeed));
    EXPECT_EQ(Player().BallCharges().CurNum, 0);
    EXPECT_EQ(Player().HUD().KilledSld->Value, 0);
    EXPECT_EQ(Player().CurXDir, 1);
    EXPECT_LT(Distance(At(), Const::PlayerStartPos), 0.02f);
  }
}

}  // namespace
}  // namespace ringfall
