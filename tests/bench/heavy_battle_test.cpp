#include <gtest/gtest.h>

#include "heavy_battle.h"

namespace ringfall {
namespace {

using Turnover = HeavyBattle::Turnover;

Turnover OneLap(size_t scale) {
  HeavyBattle battle(scale);
  for (int i = 0; i < HeavyBattle::kLapFrames; ++i) battle.RunFrame();
  EXPECT_EQ(battle.Flaw(), "") << "at scale " << scale;
  return battle.Happened();
}

// Twice the crowd must be twice the work: whatever happens in the battle happens about as often
// for each object. Kills grow with the player's bullets times the enemies, so left alone they came
// twice as often for each object at twice the crowd. Drops follow the kinds that are killed, which
// shift a little with the crowding.
TEST(HeavyBattleTest, WhatHappensForEachObjectHoldsAsTheCrowdDoubles) {
  const Turnover one = OneLap(1), two = OneLap(2);
  const struct {
    const char* what;
    int64_t Turnover::*count;
  } kinds[] = {{"kills", &Turnover::kills},
               {"deaths", &Turnover::deaths},
               {"shots", &Turnover::shots},
               {"drops", &Turnover::drops},
               {"effects", &Turnover::effects}};
  for (const auto& [what, count] : kinds) {
    EXPECT_GT(one.*count, 50) << what;
    const double rateOne = static_cast<double>(one.*count) / one.ObjectSeconds();
    const double rateTwo = static_cast<double>(two.*count) / two.ObjectSeconds();
    EXPECT_NEAR(rateTwo / rateOne, 1, 0.25) << what;
  }
}

}  // namespace
}  // namespace ringfall
