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

// Now and then the first hold zone appears right on the starting spot, and carries a seed further.
TEST(WholeGame, StandingStillLosesByRoundFour) {
  int survivors = 0;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    survivors += Play({.player = Idle, .seed = seed, .games = 1, .minutes = 10}).roundsWon >= 4;
  }
  EXPECT_LE(survivors, 1);
}

// Which seeds get through changes with every change to the tuning, so one of a few will do.
TEST(WholeGame, AGoodPlayerBeatsBothBosses) {
  constexpr int kSecondBossRound = 16;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    const Options options{.seed = seed, .rounds = kSecondBossRound, .games = 2, .minutes = 60};
    if (Play(options).roundsWon == kSecondBossRound) return;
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
