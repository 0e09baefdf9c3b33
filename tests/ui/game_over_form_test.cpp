/*
 * Plays runs to their end and checks the results screen: what it counts up, what it pays and what
 * stays saved. The fixture starts in round 3; Lose fixes the run's numbers and ends the game, and
 * LoseAndTurnThePage goes on to the second page with its home and double buttons. Showing the
 * reward pays nothing yet; leaving, a watched advert or the next launch does. The fake SDK decides
 * whether an advert succeeds, fails or stays unanswered.
 */
#include "ui/forms/game_over_form.h"

#include <filesystem>

#include "engine/host/prefs.h"
#include "engine/undeletable.h"
#include "foundation/audio/sound_mgr.h"
#include "ui/menu_test.h"

namespace ringfall {
namespace {

using Texts = std::vector<std::string>;

class GameOverFormTest : public MenuTest {
 protected:
  // Skill points 2, round 3 and level 4, as the constructor and Lose set them; experience is not
  // part of it.
  static constexpr int kReward = 2 + 3 + 4;

  GameOverFormTest() { StartAtRound(3); }

  static GameOverForm& Form() { return *UIMgr::GameOverForm; }
  static Texts Row(int row) {
    return {Form().m_SKPointsTxt[row]->GetText(), Form().m_RoundTxt[row]->GetText(),
            Form().m_PlayerLvTxt[row]->GetText(), Form().m_ALLExpTxt[row]->GetText()};
  }

  void Lose() {
    PlayerData& run = Game().GetCurPlayerData();
    run.SkillPoints = 2;
    run.Level = 4;
    run.AllExp = 1234;
    Game().GameOver();
  }
  void LoseAndTurnThePage() {
    Lose();
    ASSERT_TRUE(RunUntil([] { return Shown(Form().m_BackBtn); }, 6));
    PressKey(KeyName::Enter);
    ASSERT_TRUE(RunUntil([] { return Shown(Form().m_HomeBtn); }, 2));
    RunSeconds(0.4f);
  }
};

TEST_F(GameOverFormTest, CountsUpAfterThreeSecondsAndMarksOnlyBeatenRecords) {
  // Against this record 2 skill points beat 1 and 1234 experience beats 1000, while round 3 is
  // merely equalled and level 4 is below 9, which gives the marks true, false, false, true.
  Profile().Record = {.RoundNum = 3, .PlayerLv = 9, .Exp = 1000, .SkillPs = 1};
  Lose();
  RunSeconds(2.9f);
  EXPECT_EQ(Row(0), Texts(4));
  ASSERT_TRUE(RunUntil([] { return Shown(Form().m_BackBtn); }, 3));
  EXPECT_EQ(Row(0), (Texts{"2", "3", "4", "1234"}));
  EXPECT_EQ(Row(1), (Texts{"Best 2", "Best 3", "Best 9", "Best 1234"}));
  std::vector<bool> marks;
  for (const Handle<Node>& mark : Form().m_BestObjs) marks.push_back(mark->IsActive());
  EXPECT_EQ(marks, (std::vector{true, false, false, true}));
  Shot("game_over_records");
}

TEST_F(GameOverFormTest, LeavingPaysDropsTheRunAndFliesTheCoinsHome) {
  LoseAndTurnThePage();
  EXPECT_EQ(Form().m_CoinNumTxt->GetText(), "9");
  EXPECT_EQ(Form().m_AdBtnTxt->GetText(), "Double to 18");
  EXPECT_EQ(Profile().CoinNum, 0);

  PressKey(KeyName::Escape);
  // The profile has the coins at once, but the counter waits for the flying ones: it is still 0 at
  // 1.4 s and reads 9 at 1.6 s, when home is open too.
  EXPECT_EQ(Profile().CoinNum, kReward);
  EXPECT_FALSE(Prefs::Has(Const::SaveData));
  RunSeconds(1.4f);
  EXPECT_EQ(Counter(), "0");
  EXPECT_FALSE(Home().IsOpen());
  const Vec3 counter = UIMgr::PlayerAssetsForm->m_CoinTxt->GetNode().Position();
  EXPECT_LT(Distance(UIMgr::PlayerAssetsForm->m_Coins[0]->GetNode().Position(), counter), 0.2f);

  RunSeconds(0.2f);
  EXPECT_EQ(Counter(), "9");
  EXPECT_TRUE(Home().IsOpen());
  EXPECT_FALSE(Shown(Home().BtnResume));
  EXPECT_EQ(sdk.adPlaces, Texts{"In_BackHome"});
  EXPECT_EQ(SoundMgr::Instance()->m_MusicEmitter->Parameter(SoundMgr::kLowPass), 0);
  RunSeconds(3);
  EXPECT_EQ(SoundMgr::Instance()->m_MusicEmitter->Parameter(SoundMgr::kLowPass), 0);
}

// Whatever happens on the results, the run that has ended cannot be continued.
TEST_F(GameOverFormTest, TheRunSaveGoesAndTheRecordIsKeptAsTheGameEnds) {
  ASSERT_TRUE(Prefs::Has(Const::SaveData));
  Lose();
  EXPECT_FALSE(Prefs::Has(Const::SaveData));
  EXPECT_FALSE(Game().HasSaveData());
  // Reads the stored text, not the profile in memory, so the record must have been written by now.
  // The match relies on the order of the keys.
  const auto stored = Prefs::Read(Const::PlayerSaveData).value_or("");
  EXPECT_NE(stored.find(R"("Record":{"RoundNum":3,"PlayerLv":4,"Exp":1234)"), std::string::npos)
      << stored;
}

// A quit is the player's leaving too: the reward is paid once, doubled only by an advert that was
// granted, and the next start offers no game to continue.
TEST_F(GameOverFormTest, AQuitOnTheResultsPaysOnceAndLeavesNothingToContinue) {
  enum class Quit { Counting, SecondPage, AdvertUnanswered, AfterLeaving, AfterTheAdvert };
  const struct {
    Quit when;
    int paid;
  } cases[] = {{Quit::Counting, kReward},
               {Quit::SecondPage, kReward},
               {Quit::AdvertUnanswered, kReward},
               {Quit::AfterLeaving, kReward},
               {Quit::AfterTheAdvert, 2 * kReward}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.when));
    StartAtRound(3);
    // Coins may carry over from case to case, so each is measured from its own start.
    const int before = Profile().CoinNum;
    sdk.ads = c.when == Quit::AdvertUnanswered ? FakeSdk::Ads::Hold : FakeSdk::Ads::Succeed;
    if (c.when == Quit::Counting) {
      Lose();
      // The figures are still blank at 2.9 s, so 3.2 s quits soon after they begin to count.
      RunSeconds(3.2f);
    } else {
      LoseAndTurnThePage();
    }
    if (c.when == Quit::AfterLeaving) Press(Form().m_HomeBtn);
    if (c.when == Quit::AdvertUnanswered || c.when == Quit::AfterTheAdvert) {
      Press(Form().m_DoubleBtn);
    }
    // The first launch may settle a reward left open by the quit; the second must not pay it
    // again.
    for (int launch = 0; launch < 2; ++launch) {
      Launch();
      EXPECT_EQ(Profile().CoinNum, before + c.paid);
      EXPECT_TRUE(Home().IsOpen());
      EXPECT_FALSE(Shown(Home().BtnResume));
    }
  }
}

// Where the disk will not let the run save go, the game that ended at the last death is still not
// offered again, in this run or a later one, and its reward is paid once.
TEST_F(GameOverFormTest, ARunSaveThatCannotBeRemovedLeavesNothingToContinue) {
  const std::string path = Prefs::Folder() + "/" + Const::SaveData + ".json";
  engine::Undeletable pinned(path);
  if (!pinned.Marked()) GTEST_SKIP() << engine::kCannotMarkUndeletable;
  // With this at 0 the death ends the game without waiting for an answer, so the failed removal
  // can be read right after the damage.
  Game().ReviveTime = 0;
  ASSERT_TRUE(RunUntil([] { return !Player().IsInvincible(); }, 2));
  Player().TakeDmg(999, 0);
  EXPECT_EQ(TakeErrors(), Texts{"could not remove " + path +
                                ": Operation not permitted; it is taken as removed from now on"});
  EXPECT_FALSE(Game().HasSaveData());
  ASSERT_TRUE(RunUntil([] { return Shown(Form().m_BackBtn); }, 8));
  PressKey(KeyName::Enter);
  ASSERT_TRUE(RunUntil([] { return Shown(Form().m_HomeBtn); }, 2));
  // This run did not go through Lose, so kReward does not apply and the form is asked before
  // leaving.
  const int reward = Form().Reward();
  Press(Form().m_HomeBtn);
  ASSERT_TRUE(RunUntil([] { return Home().IsOpen(); }, 4));
  EXPECT_FALSE(Shown(Home().BtnResume));
  EXPECT_EQ(Profile().CoinNum, reward);

  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    Launch();
    EXPECT_FALSE(Game().HasSaveData());
    EXPECT_FALSE(Shown(Home().BtnResume));
    EXPECT_EQ(Profile().CoinNum, reward);
  }
  // Nor does a new game ask whether to give up the old one.
  Press(Home().BtnStart);
  EXPECT_FALSE(MsgChackBox::IsShown());
  // The file is still on the disk, so the checks above passed in spite of it.
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(GameOverFormTest, AFailedAdvertPaysNothingAndAWatchedOneDoubles) {
  LoseAndTurnThePage();
  sdk.ads = FakeSdk::Ads::Fail;
  Press(Form().m_DoubleBtn);
  RunFrames(2);
  EXPECT_TRUE(MsgPop::instans);
  EXPECT_EQ(Profile().CoinNum, 0);

  sdk.ads = FakeSdk::Ads::Hold;
  Press(Form().m_DoubleBtn);
  // Both presses ask for an advert, which with the failed one makes the three places listed below,
  // yet the reward is doubled once, to 18.
  Press(Form().m_DoubleBtn);
  sdk.AnswerAds();
  RunSeconds(1.9f);
  EXPECT_FALSE(Home().IsOpen());
  RunSeconds(0.2f);
  EXPECT_TRUE(Home().IsOpen());
  EXPECT_EQ(Profile().CoinNum, 2 * kReward);
  EXPECT_EQ(sdk.adPlaces, Texts(3, "RV_X2Coins"));
}

TEST_F(GameOverFormTest, AnAdvertThatAnswersAfterLeavingPaysForNoGame) {
  sdk.ads = FakeSdk::Ads::Hold;
  const auto askForDoubleAndLeave = [this] {
    LoseAndTurnThePage();
    Press(Form().m_DoubleBtn);
    Press(Form().m_HomeBtn);
  };
  askForDoubleAndLeave();
  sdk.AnswerAds();
  RunSeconds(3);
  EXPECT_EQ(Profile().CoinNum, kReward);

  Press(Home().BtnStart);
  askForDoubleAndLeave();
  RunSeconds(2);
  const int paid = Profile().CoinNum;
  // A new game is lost before the old advert answers; the answer must add nothing to the coins and
  // must not close the new results.
  Press(Home().BtnStart);
  LoseAndTurnThePage();
  sdk.AnswerAds();
  RunFrames(2);
  EXPECT_EQ(Profile().CoinNum, paid);
  EXPECT_TRUE(Form().IsOpen());
}

}  // namespace
}  // namespace ringfall
