/*
 * Checks the rules of a run's progression: experience, attribute levels, upgrades, the skill gauge
 * and how two upgrade cards compare. The scene tests build a fresh run from the shipped
 * configuration and drive it through the run object, then read the results from the player data
 * inside it. Expected values are derived from that configuration where possible, so retuning it
 * breaks a test only where a rule itself is broken. The gauge and card tests need no scene.
 */
#include <climits>

#include "battle/progression/configs.h"
#include "battle/progression/const.h"
#include "battle/progression/player_data.h"
#include "battle/progression/skill_prop.h"
#include "battle/progression/upgrade_data.h"
#include "engine/scene_test.h"

namespace ringfall {
namespace {

using enum PlayerAtrbType;

class Progression : public SceneTest {
 protected:
  // Declaration order matters here: the run is initialised from the configuration, and the
  // reference below it binds to data held inside the run.
  const PlayerUpGrdCfg cfg = PlayerUpGrdCfg::Load(PlayerUpGrdCfg::kPath);
  PlayerGameRunningData run = PlayerGameRunningData::Init(cfg, PlayerData::Load(PlayerData::kPath));
  PlayerData& data = run.PlayerData;
};

TEST_F(Progression, EachSkillPointNeedsMoreExperienceUpToACapAndTheSurplusIsLost) {
  // The need is 5 * (ExpLv + 1) up to 200: 38 gives 195, 39 gives 200, and INT_MAX must not
  // overflow. The pair for 1 comes last because the checks below rely on its need of 10.
  for (const auto& [earned, need] :
       {std::pair{0, 5}, {38, 195}, {39, 200}, {INT_MAX, 200}, {1, 10}}) {
    data.ExpLv = earned;
    EXPECT_EQ(run.GetNextLvUPExp(), need) << earned;
  }
  data.Exp = 9;
  EXPECT_FALSE(run.ChackCanGetSP());
  EXPECT_EQ(data.Exp, 9);
  for (int exp : {10, 12}) {
    data.Exp = exp;
    EXPECT_TRUE(run.ChackCanGetSP());
    EXPECT_EQ(data.Exp, 0);
  }
}

TEST_F(Progression, ValuesAndTheLevelFollowTheCardsTaken) {
  run.InitAllAtrbs();
  EXPECT_EQ(run.GetAtrbValue(MoveSpeed), cfg.GetAtrb(MoveSpeed).DftValue);
  // Three levels up and one down leave two, hence the default plus twice Mult.
  run.UpgradeAtrb(WpDmg, 3);
  run.UpgradeAtrb(WpDmg, -1);
  EXPECT_EQ(run.GetAtrbValue(WpDmg), cfg.GetAtrb(WpDmg).DftValue + 2 * cfg.GetAtrb(WpDmg).Mult);

  run.UpgradeAtrb(MaxHP, 3);
  run.SetExtraUpGrade(UpgradeType::HitEnBlt);
  data.SetLevelByAtrb();
  // Two levels of WpDmg, three of MaxHP and one extra upgrade make 6.
  EXPECT_EQ(data.Level, 6);
  EXPECT_EQ(data.ExpLv, 6);

  // For an attribute the player has no entry for, the lookup answers null while the value getter
  // throws.
  EXPECT_EQ(run.GetPlayerDataAtrb(WpHitBack), nullptr);
  EXPECT_THROW(run.GetAtrbValue(WpHitBack), std::out_of_range);
}

TEST_F(Progression, ACloneKeepsTheUpgradesButNotThePassiveSkillsOrTheMirror) {
  data.PlayerAtrbLv[0].OnSkill = [](int) {};
  run.SetExtraUpGrade(UpgradeType::AutoGetExp);
  // Fills the string mirror in the source first; otherwise an empty mirror in the clone would
  // prove nothing.
  data.EnumToStr();
  const PlayerData clone = data.DeepClone();
  EXPECT_FALSE(clone.PlayerAtrbLv[0].OnSkill);
  EXPECT_EQ(clone.ExtraUpgrads, data.ExtraUpgrads);
  EXPECT_TRUE(clone.mStr_ExtraUpgrads.value().empty());
}

TEST_F(Progression, TheTuningWorksAtEveryLevelAndTheShopCanPriceIt) {
  EXPECT_GT(cfg.GetAtrb(WpFireRate).ValueAt(kHighestAtrbLv), Const::ExtraSS);
  const GameCfg game = GameCfg::Load(GameCfg::kPath);
  EXPECT_TRUE(game.HasPricesFor(cfg.SkillUpLvs));
  // A price at a floor would light the shop's red dot for something that is not for sale.
  for (int floor : Const::IntensifyLimit) EXPECT_FALSE(game.CoinCosts.Contains(floor));
  // The coins granted for the shop's lesson pay for its purchase.
  EXPECT_GE(game.CoinCosts.At(5), game.CoinCosts.At(cfg.SkillUpLvs[0]));
}

TEST(SkillProp, DrainsToZeroAndIsUselessWhileBlocked) {
  SkillProp gauge(3.5f);
  gauge.Prepare();
  gauge.Baning = true;
  EXPECT_FALSE(gauge.CanSkill() || gauge.Charged());
  gauge.Baning = false;
  EXPECT_TRUE(gauge.CanSkill());
  // Two drains of 3 exceed the 3.5 by 2.5, yet the gauge has to stop at exactly 0.
  gauge.SubSkillCD(3);
  EXPECT_TRUE(gauge.Charged() && !gauge.CanSkill());
  gauge.SubSkillCD(3);
  EXPECT_EQ(gauge.CurNum, 0);
}

TEST(UpgradeData, CardsMatchByKindAndLeadingAttribute) {
  const UpgradeData single(WpDmg, 1), special(UpgradeType::ShootAPBlt);
  // The amount is ignored, so +1 and +2 of one attribute match. A two-attribute card does not
  // match a single one even when both lead with the same attribute.
  EXPECT_TRUE(single.IsSeamData({WpDmg, 2}));
  EXPECT_FALSE(single.IsSeamData({MaxHP, 1}));
  EXPECT_FALSE(single.IsSeamData(UpgradeData({{WpDmg, 2}, {MaxHP, -1}})));
  EXPECT_TRUE(special.IsSeamData(special));
  EXPECT_FALSE(special.IsSeamData(UpgradeData(UpgradeType::HitEnBlt)));
}

}  // namespace
}  // namespace ringfall
