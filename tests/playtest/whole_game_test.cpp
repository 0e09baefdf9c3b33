#include <gtest/gtest.h>

#include "playtest/playtest.h"

// Each of these prints what the playtester would, and `playtest` repeats it from its options.
namespace ringfall::playtest {
namespace {

using enum PlayerKind;

Outcome Play(const Options& options) {
  const Outcome outcome = Playtest(options).Run();
  EXPECT_TRUE(outcome.Passed()) << "with seed " << options.seed;
  return outcome;
}

TEST(WholeGame, TheSameSeedGivesTheSameRun) {
  for (const PlayerKind player : {Skilled, Monkey}) {
    const auto hashOf = [&](uint64_t seed) {
      return Play({.player = player, .seed = seed, .minutes = 1.5}).stateHash;
    };
    const uint64_t first = hashOf(1);
    EXPECT_NE(hashOf(2), first);
    EXPECT_EQ(hashOf(1), first);
  }
}

// Round 4 pushes a zone away from any one spot, so no luck carries a seed past it.
TEST(WholeGame, StandingStillPassesTheTutorialAndLosesByRoundFour) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    const Outcome outcome = Play({.player = Idle, .seed = seed, .games = 1, .minutes = 10});
    EXPECT_TRUE(outcome.seen.contains("tutorial-12") && outcome.seen.contains("game-over"));
    EXPECT_GE(outcome.roundsWon, 1);
    EXPECT_LT(outcome.roundsWon, 4);
  }
}

// Which seeds get through changes with every change to the tuning, so one of a few will do.
TEST(WholeGame, AGoodPlayerBeatsBothBossesWithNoHelpButTheReviveAndLosesInTheEnd) {
  constexpr int kSecondBossRound = 16;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    const Outcome outcome = Play({.seed = seed, .games = 1, .minutes = 40});
    EXPECT_TRUE(outcome.seen.contains("game-over"));
    std::vector<std::string> help;
    for (const std::string& name : outcome.seen) {
      if (name == "debug" || name.starts_with("advert-")) help.push_back(name);
    }
    EXPECT_EQ(help, std::vector<std::string>{"advert-RV_Revive"});
    if (outcome.roundsWon >= kSecondBossRound) return;
  }
  FAIL() << "no seed got past the second boss";
}

TEST(WholeGame, PlaysAtOtherFrameRates) {
  for (const int fps : {30, 144}) {
    EXPECT_EQ(Play({.rounds = 3, .minutes = 6, .fps = fps}).roundsWon, 3) << "at " << fps;
  }
}

class WholeGameMonkey : public testing::TestWithParam<uint64_t> {};

TEST_P(WholeGameMonkey, BreaksNothing) {
  Play({.player = Monkey, .seed = GetParam(), .minutes = 5});
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameMonkey, testing::Range<uint64_t>(1, 5));

}  // namespace
}  // namespace ringfall::playtest
