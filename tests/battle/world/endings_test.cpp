/*
 * Drives whole rounds to each way they can stop: death, a walk home through the pause menu, a win,
 * a quit or a revive. The tests begin at a chosen round through the shared fixture, press the same
 * form handlers a player would, and then let game time run on, because what must not happen would
 * come only later. Afterwards they check that the arena is empty, which forms are open and what
 * the run save and the profile hold. Rounds count from 1 in play but from 0 in the save.
 */
#include "battle/pickups/items.h"
#include "battle/projectiles/scene_laser_ctrl.h"
#include "battle/rounds/enemy_show_hint.h"
#include "battle/world/world_test.h"
#include "battle/zones/hold_area_ctrl.h"
#include "battle/zones/transfer_area_ctrl.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "engine/time/clock.h"
#include "ui/forms/game_form.h"
#include "ui/forms/game_over_form.h"
#include "ui/forms/home_form.h"
#include "ui/forms/pause_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/widgets/msg_chack_box.h"

namespace ringfall {
namespace {

// Rounds of the campaign.
constexpr int kCountdown = 1, kKill = 2, kHold = 3, kPush = 5, kBoss = 8;

class EndingsTest : public WorldTest {
 protected:
  void GoHome() {
    UIMgr::GameForm->OnPauseClick();
    RunSeconds(0.2f);
    UIMgr::PauseForm->OnBackHomeClick();
  }

  // Waits out the invincibility first, or the blow would not count, and returns with the message
  // box open, so the caller still has to answer yes or no. A failed ASSERT leaves only this
  // helper; the calling test runs on.
  void Die() {
    RunUntil([] { return !Player().IsInvincible(); }, 2);
    Player().TakeDmg(999, 0);
    ASSERT_TRUE(RunUntil([] { return MsgChackBox::IsShown(); }, 3));
  }

  void WinAndSeeTheCards() {
    Game().CurWave->DoRoundOver();
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIMgr::RandomCardsForm); }, 6));
  }

  // The cards form is checked too, since a win that was already under way could still open it
  // after the battle is gone.
  void ExpectNoBattle() {
    EXPECT_TRUE(All<EnemyObj>().empty());
    EXPECT_TRUE(All<EnemyShowHint>().empty());
    EXPECT_TRUE(All<HoldAreaCtrl>().empty() && All<TransferAreaCtrl>().empty());
    EXPECT_FALSE(IsOpen(UIMgr::RandomCardsForm));
    EXPECT_FALSE(Game().IsGameRunning());
  }
};

TEST_F(EndingsTest, EveryKindOfRoundCanBeLost) {
  for (const int round : {kCountdown, kKill, kHold, kPush, kBoss}) {
    SCOPED_TRACE(round);
    StartAtRound(round);
    RunSeconds(2.6f);
    Die();
    MsgChackBox::init->OnNoBtnClick();
    RunSeconds(1);
    EXPECT_TRUE(IsOpen(UIMgr::GameOverForm));
    // A second after the refusal the results are up while the enemies still stand behind them.
    // Nothing more is clicked, so the 30 seconds that follow must clear the arena on their own.
    EXPECT_FALSE(All<EnemyObj>().empty());
    // The rounds run in ascending order, so the round just lost is the best one whether or not
    // records carry over between passes.
    EXPECT_EQ(PlayerServers::Init().GetBestRec().RoundNum, round);
    RunSeconds(30);
    ExpectNoBattle();
    // For round 3 the text is GameOver/{"Lv":"0","Round":"3"}. The round is part of it, so each
    // pass counts only its own event, and exactly one shows the loss was reported once.
    EXPECT_EQ(sdk.CountEvents(R"(GameOver/{"Lv":"0","Round":")" + std::to_string(round) + "\"}"),
              1);
  }
}

TEST_F(EndingsTest, GoingHomeEndsEveryKindOfRoundButKeepsTheSaveAndTheItems) {
  for (const int round : {kCountdown, kKill, kHold, kPush, kBoss}) {
    SCOPED_TRACE(round);
    StartAtRound(round);
    Game().SquirtOutExpItem({14, 9});
    const Handle<ExpItem> item = Game().AllExpItem.at(0);
    RunSeconds(2.6f);
    GoHome();
    RunSeconds(30);
    ExpectNoBattle();
    EXPECT_TRUE(IsOpen(UIMgr::HomeForm));
    // The way home leads through the pause form, so the clock must be back at normal speed.
    EXPECT_EQ(Clock::TimeScale(), 1);
    // The handle turns false once its item is gone; here the item has to outlive the battle.
    EXPECT_TRUE(item);
    // The save counts from 0, so leaving round 3 stores 2 and resuming plays round 3 again.
    EXPECT_EQ(ReadRunSave().value().GameRound, round - 1);
  }
}

TEST_F(EndingsTest, GoingHomeDuringARoundsTextsDropsWhatWouldFollow) {
  StartAtRound(kKill);
  Game().CurWave->DoRoundOver();
  // Two seconds in, the cards are still to come. The 8 seconds after going home outlast the 6
  // within which a win shows them, so a leftover step would be caught.
  RunSeconds(2);
  GoHome();
  RunSeconds(8);
  ExpectNoBattle();
  // Leaving before the cards does not count the win: the save still names the round that was being
  // played.
  EXPECT_EQ(ReadRunSave().value().GameRound, kKill - 1);

  // The same check for the start of a round: one second after resuming, no leftover step may bring
  // enemies or hints to the home screen.
  UIMgr::HomeForm->ResumeGame();
  RunSeconds(1);
  GoHome();
  RunSeconds(8);
  ExpectNoBattle();
}

TEST_F(EndingsTest, TheRunIsSavedAsTheNextRoundBeginsWithTheHitPointsAfterTheCards) {
  LaunchAtHome();
  Game().NewGame();
  RunSeconds(2.5f);
  Player().SetCurHP(3);
  WinAndSeeTheCards();
  // The first round is won, but nothing is stored while the cards are open. The save comes with
  // NextRound, which is why the healing and upgrades made in between are in it: 3 + 4 = 7 hit
  // points.
  EXPECT_FALSE(ReadRunSave());
  Player().Heal(4);
  Player().PGRData().UpgradeAtrb(PlayerAtrbType::WpDmg, 2);
  Player().PGRData().SetExtraUpGrade(UpgradeType::ShootAPBlt);
  const float damage = Player().GetAtrbValue(PlayerAtrbType::WpDmg);
  UIMgr::RandomCardsForm->NextRound();

  Launch();
  UIMgr::HomeForm->ResumeGame();
  RunSeconds(2.5f);
  EXPECT_EQ(Game().RoundNum(), 2);
  EXPECT_TRUE(Game().IsGameRunning());
  EXPECT_EQ(Player().CurHP(), 7);
  EXPECT_EQ(Player().GetAtrbValue(PlayerAtrbType::WpDmg), damage);
  EXPECT_TRUE(Player().PGRData().GetExtraUpGrade(UpgradeType::ShootAPBlt));

  // The other half: a new game drops the save and starts from full health without the bought
  // upgrade.
  GoHome();
  Game().NewGame();
  EXPECT_FALSE(ReadRunSave());
  EXPECT_EQ(Player().CurHP(), Player().MaxHP());
  EXPECT_FALSE(Player().PGRData().GetExtraUpGrade(UpgradeType::ShootAPBlt));
}

TEST_F(EndingsTest, FromTheLastDeathOnTheGameCannotBeContinuedAndAQuitSettlesItOnce) {
  constexpr int kLevel = 4, kPoints = 2;
  // A quit on the frame of the death, or on the next, both before the results come up.
  for (const int frames : {0, 1}) {
    SCOPED_TRACE(frames);
    StartAtRound(kKill);
    ASSERT_TRUE(ReadRunSave());
    Game().GetCurPlayerData().Level = kLevel;
    Game().GetCurPlayerData().SkillPoints = kPoints;
    // With no revive left the next death is final, so the save has to go in the very call that
    // deals the damage.
    Game().ReviveTime = 0;
    RunUntil([] { return !Player().IsInvincible(); }, 2);
    const int coins = PlayerServers::Init().Data.CoinNum;
    Player().TakeDmg(999, 0);
    EXPECT_FALSE(ReadRunSave()) << "the lost game can still be continued";
    RunFrames(frames);
    ASSERT_FALSE(IsOpen(UIMgr::GameOverForm));

    Launch();
    EXPECT_FALSE(Game().HasSaveData());
    const PlayerSaveData& profile = PlayerServers::Init().Data;
    // Coins were read before the blow, so the gain must be exactly round 2 + level 4 + points 2 =
    // 8. Paying both at the death and at the next launch would give 16.
    EXPECT_EQ(profile.CoinNum, coins + kKill + kLevel + kPoints);
    EXPECT_EQ(profile.Record.RoundNum, kKill);
    EXPECT_EQ(profile.Record.PlayerLv, kLevel);
  }
}

TEST_F(EndingsTest, TheBossHintEndsWithTheGame) {
  StartAtRound(kBoss);
  GoHome();
  EXPECT_TRUE(All<EnemyShowHint>().empty());
  UIMgr::HomeForm->ResumeGame();
  RunSeconds(5);
  // Exactly one: a hint left over from before going home would have brought a second boss.
  EXPECT_EQ(All<EnemyBossObj>().size(), 1u);

  StartAtRound(kBoss);
  Game().GameOver();
  EXPECT_TRUE(All<EnemyShowHint>().empty());
}

TEST_F(EndingsTest, NoHazardLaserFollowsThePlayerHome) {
  for (const bool lost : {false, true}) {
    StartQuietRound();
    // The two lasers are started 2.5 seconds apart so that both stages of their life are present
    // when the round is left.
    Game().SpownSceneLaser();
    RunSeconds(2.5f);
    Game().SpownSceneLaser();
    ASSERT_EQ(All<SceneLaserCtrl>().size(), 2u) << "one is sinking and one is aiming";
    if (lost) {
      Game().GameOver();
      Game().BackHome();
    } else {
      GoHome();
    }
    EXPECT_TRUE(All<SceneLaserCtrl>().empty()) << lost;
  }
}

TEST_F(EndingsTest, AReviveKeepsTheBossHintAndTheBossButBreaksItsShield) {
  StartAtRound(kBoss);
  Die();
  MsgChackBox::init->OnYesBtnClick();
  // The boss had not appeared when the player died, so its arrival now shows that the hint
  // survived the revive.
  ASSERT_TRUE(RunUntil([] { return !Game().AllEnemy.empty(); }, 3));
  RunSeconds(2);

  EnemyBossObj& boss = *All<EnemyBossObj>().at(0);
  const float hp = boss.CurHP();
  ASSERT_GT(boss.CurShieldHP, 0);
  // A second revive is called directly, now with an ordinary enemy and a bullet in the arena. Both
  // must go while the boss stays with its hit points untouched and only its shield broken. The
  // shield was checked to be up beforehand, or its loss would prove nothing.
  Spawn("Enemy", {10, 0});
  Game().ShowEnemyBlt({10, 8}, {}, 1, 1);
  Game().OnPlayerRevive();
  EXPECT_EQ(Game().AllEnemy, std::vector<Handle<EnemyObj>>{boss});
  EXPECT_EQ(All<EnemyObj>().size(), 1u);
  EXPECT_TRUE(Game().AllEnemyBullet.empty());
  EXPECT_LE(boss.CurShieldHP, 0);
  EXPECT_EQ(boss.CurHP(), hp);
}

}  // namespace
}  // namespace ringfall
