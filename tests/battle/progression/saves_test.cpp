/*
 * Tests loading and saving of the two stored texts, the player's profile and a run in progress.
 * Sound texts must survive a round trip byte for byte. Damage is treated differently in each: a
 * profile is salvaged member by member, with defaults for what is unsound, while a damaged run is
 * dropped whole. In both cases one line is logged. The tests plant a text in the store, load it,
 * and then take what was written and what was logged, and taking clears both for the next check.
 */
#include <algorithm>

#include "battle/progression/const.h"
#include "battle/progression/player_servers.h"
#include "battle/progression/round_save_data.h"
#include "battle/progression/save_limits.h"
#include "battle/progression/save_texts.h"
#include "engine/host/prefs.h"
#include "engine/scene_test.h"

namespace ringfall {
namespace {

using enum PlayerAtrbType;
using namespace SaveTexts;

// Nested(2) is "[[]]". Great depths check that a reader copes with nesting far beyond anything the
// game writes.
std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class Saves : public SceneTest {
 protected:
  // Reloads the one shared profile object from the planted text. The text stays in the store, so a
  // test that looks for later writes must take it out first.
  PlayerServers& LoadProfile(const std::string& text) {
    Prefs::Write(Const::PlayerSaveData, text);
    profile.InitPlayerData();
    return profile;
  }
  // The result is empty when the save is absent or was rejected as damaged.
  std::optional<RoundSaveData> LoadRun(const std::string& text) {
    Prefs::Write(Const::SaveData, text);
    return ReadRunSave();
  }
  // What was written since the last call, if anything.
  std::optional<std::string> TakeWritten() {
    // Removing the text after reading it is what makes an empty result mean that nothing was
    // written since.
    std::optional<std::string> text = Prefs::Read(Const::PlayerSaveData);
    Prefs::Remove(Const::PlayerSaveData);
    return text;
  }
  // Counts whatever was logged since the last call and empties the log, so any other message would
  // also show up in the number.
  size_t TakeDamageReports() { return std::exchange(log.lines, {}).size(); }

  PlayerServers& profile = PlayerServers::Init();
};

TEST_F(Saves, TheProfileIsStoredByteForByte) {
  profile.AddCoin(250);
  // Each call lowers one threshold by a step: MaxHP's first from 4 to 3, WpDmg's second from 7 to
  // 6. These are the values in kProfile that differ from the default 4, 7, 10.
  profile.AddPlayerAtrbIntensify(MaxHP, 0);
  profile.AddPlayerAtrbIntensify(WpDmg, 1);
  PlayerRecord game{.RoundNum = 9, .PlayerLv = 8, .Exp = 500'000'000, .SkillPs = 2};
  profile.ChackSaveRecord(game);
  profile.SetSoundVolume(1);
  profile.SetGuideStep(15);
  EXPECT_EQ(TakeWritten(), kProfile);

  // Wiping the profile in memory ensures that the second save can only match if loading restored
  // each member.
  profile.Data = {};
  LoadProfile(kProfile).SaveData();
  EXPECT_EQ(TakeWritten(), kProfile);
  EXPECT_EQ(TakeDamageReports(), 0);
}

TEST_F(Saves, TheProfileIsWrittenOnlyWhenSomethingImproves) {
  EXPECT_FALSE(TakeWritten());
  LoadProfile(kProfile);
  // Discards the text that LoadProfile planted, which would otherwise pass for a write.
  TakeWritten();
  // None of these calls improves anything: no coins are added, the thresholds at 3, 6 and 10 are
  // already at their floors, and a record equal to the best does not beat it.
  profile.AddCoin(0);
  profile.AddPlayerAtrbIntensify(MaxHP, 0);
  profile.AddPlayerAtrbIntensify(WpDmg, 1);
  profile.AddPlayerAtrbIntensify(WpDmg, 2);
  PlayerRecord game = profile.GetBestRec();
  profile.ChackSaveRecord(game);
  EXPECT_FALSE(TakeWritten());

  // One better figure is enough to store the record, and only that figure is flagged as a best.
  ++game.SkillPs;
  profile.ChackSaveRecord(game);
  EXPECT_EQ(TakeWritten(), With(kProfile, R"("SkillPs":2)", R"("SkillPs":3)"));
  EXPECT_TRUE(game.IsSkPBest);
  EXPECT_FALSE(game.IsRoundBest || game.IsPlayerLvBest || game.IsExpBest);
}

TEST_F(Saves, PassiveLevelsFollowTheBoughtThresholds) {
  LoadProfile(kProfile);
  // The passive level is the number of thresholds reached. With 3, 7 and 10, level 6 has passed
  // one, 9 has passed two, and 11 stays at three.
  for (const auto& [lv, passive] : {std::pair{2, 0}, {3, 1}, {6, 1}, {9, 2}, {10, 3}, {11, 3}}) {
    EXPECT_EQ(profile.GetPassiveSkillLv(MaxHP, lv), passive) << lv;
  }
}

TEST_F(Saves, AnUnfinishedLessonStartsOver) {
  // Asking has a side effect: when a lesson is due, the saved step goes back to the lesson's first
  // one.
  const auto ask = [&](const std::function<bool(PlayerServers&)>& isDue, int step) {
    profile.Data.GuideStep = step;
    // Kept in a variable of its own because the call changes GuideStep, and the order in which
    // arguments of one call are evaluated is not fixed.
    const bool due = isDue(profile);
    return std::pair(due, profile.Data.GuideStep);
  };
  EXPECT_EQ(ask(&PlayerServers::IsNewPlayer, 6), std::pair(true, 0));
  EXPECT_EQ(ask(&PlayerServers::IsNewPlayer, 7), std::pair(false, 7));
  // Step 11 lies inside the second lesson, so that one is due and restarts at 7, whereas the third
  // is not due and leaves the step alone.
  EXPECT_EQ(ask(&PlayerServers::IsUnLvGuideNotShow, 11), std::pair(true, 7));
  EXPECT_EQ(ask(&PlayerServers::IsP3GuideNotShow, 11), std::pair(false, 11));
  EXPECT_EQ(ask(&PlayerServers::IsP3GuideNotShow, 14), std::pair(true, 12));
  EXPECT_EQ(ask(&PlayerServers::IsP3GuideNotShow, 15), std::pair(false, 15));
}

TEST_F(Saves, ADamagedProfileLosesOnlyWhatIsUnsound) {
  // In each case the sound piece of kProfile is swapped for the stored one. After a load and a
  // save, the text must equal kProfile with the salvaged piece in that place, which also proves
  // that the neighbouring members were kept. The last case loses nothing, but a megabyte of
  // trailing blanks is still reported.
  const struct {
    std::string sound, stored, salvaged;
  } cases[] = {
      {"250", R"("many")", "0"},
      {"250", "99999999999", "0"},
      {"250", "-250", "0"},
      {"[3,7,10]", "[3,7]", "[4,7,10]"},
      {"[3,7,10]", "[-1,7,10]", "[4,7,10]"},
      {"[3,7,10]", "[3,7,2000000000]", "[4,7,10]"},
      {"[3,7,10]", "[3,9,10]", "[4,7,10]"},  // no price
      {"[3,7,10]", "[7,7,10]", "[4,7,10]"},  // no price for the second step
      {"[3,7,10]", "[2,7,10]", "[4,7,10]"},  // below the shop's floor
      {"[3,7,10]", "[3,7,9]", "[4,7,10]"},   // the third cannot be bought
      {"[3,7,10]", Nested(5000), "[4,7,10]"},
      {R"("PlayerLv":8)", R"("PlayerLv":[])", R"("PlayerLv":0)"},
      {R"("SoundVolume":1)", R"("SoundVolume":1e30)", R"("SoundVolume":0.8)"},
      // A player with a best record has been through the first lesson.
      {R"("MusicVolume":0.8,"GuideStep":15})", R"("Mus)", R"("MusicVolume":0.8,"GuideStep":15})"},
      {R"("GuideStep":15)", R"("GuideStep":16)", R"("GuideStep":15)"},
      {R"("RoundNum":9)", R"("RoundNum":-9)", R"("RoundNum":0)"},
      {R"("SkillPs":2)", R"("SkillPs":10000)", R"("SkillPs":0)"},
      {"15}", "15}" + std::string(1 << 20, ' '), "15}"},
  };
  for (const auto& [sound, stored, salvaged] : cases) {
    // Shortened because some of the stored pieces are thousands of characters long or more.
    SCOPED_TRACE(stored.substr(0, 40));
    LoadProfile(With(kProfile, sound, stored)).SaveData();
    EXPECT_EQ(TakeWritten(), With(kProfile, sound, salvaged));
    // One report per load, even where a cut-off text costs several members at once.
    EXPECT_EQ(TakeDamageReports(), 1);
  }
}

TEST_F(Saves, AMissingMemberIsDamage) {
  // The null record and the members left out all take their defaults, the one sound value is kept,
  // and the whole still counts as a single report.
  LoadProfile(R"({"CoinNum":7,"Record":null})");
  EXPECT_EQ(profile.Data.CoinNum, 7);
  EXPECT_EQ(profile.Data.MusicVolume, 0.8f);
  EXPECT_EQ(profile.Data.GuideStep, 0);
  EXPECT_EQ(profile.GetPlayerAtrbIntensify(WpDmg), (SkillThresholds{4, 7, 10}));
  EXPECT_EQ(TakeDamageReports(), 1);
}

TEST_F(Saves, TheRunIsStoredByteForByte) {
  // With nothing stored yet, the result is simply empty.
  EXPECT_FALSE(ReadRunSave());
  RoundSaveData save = LoadRun(kRun).value();
  EXPECT_EQ(save.GameRound, 3);
  EXPECT_EQ(save.PData.PlayerHP, 7.5f);
  EXPECT_TRUE(save.PData.ExtraUpgrads.At(UpgradeType::ShootAPBlt));
  save.PData = save.PData.DeepClone();
  // The clone arrives without the string mirror, which is the form the upgrades are saved in, so
  // it has to be filled again before writing.
  save.PData.EnumToStr();
  EXPECT_EQ(save.ToJson(), kRun);
}

TEST_F(Saves, UpgradesThatTheMirrorLacksAreNotTaken) {
  const PlayerData fresh = PlayerData::Load(PlayerData::kPath);
  // Two texts rename a mirror entry, and the third sets the mirror to null and moves its entries
  // under an unknown name. The run still loads, with the upgrades of a fresh player. Leaving out
  // the mirror member itself is damage, as the next test shows.
  for (const std::string& text :
       {With(kRun, "ShootAPBlt", "Unheard"), With(kRun, "ShootAPBlt", "Muti"),
        With(kRun, R"(:{"AutoGetExp")", R"(:null,"Was":{"AutoGetExp")")}) {
    const PlayerData loaded = LoadRun(text).value().PData;
    EXPECT_TRUE(std::ranges::is_permutation(loaded.ExtraUpgrads, fresh.ExtraUpgrads)) << text;
  }
}

TEST_F(Saves, ADamagedRunIsAbsentAndReportedOnce) {
  // The texts range from no JSON at all, through wrong types, to numbers out of range. 4294967299
  // is 2^32 + 3 and would pass for round 3 if cut to 32 bits. Changing type 3 to 0 makes an
  // attribute appear twice. A GameRound of 2147483647 leaves no room for the round number, which
  // is one higher.
  for (const std::string& text :
       std::vector<std::string>{"",
                                "null",
                                "[1]",
                                "\xff\xfe",
                                R"({"GameRound":3})",
                                Nested(200'000),
                                kRun.substr(0, kRun.size() - 1),
                                With(kRun, R"("")", Nested(100)),
                                With(kRun, R"("GameRound":3)", R"("GameRound":-1)"),
                                With(kRun, R"("GameRound":3)", R"("GameRound":"3")"),
                                With(kRun, R"("GameRound":3)", R"("GameRound":4294967299)"),
                                With(kRun, "7.5", "0"),
                                With(kRun, "7.5", "1e300"),
                                With(kRun, R"("Type":3)", R"("Type":0)"),
                                With(kRun, R"("Type":3)", R"("Type":99)"),
                                With(kRun, R"({"Type":0,"Lv":1,"Value":12})", "5"),
                                With(kRun, R"("Lv":1)", R"("Lv":-5)"),
                                With(kRun, "true", "1"),
                                With(kRun, R"("Lv":1)", R"("Lv":12)"),
                                With(kRun, R"("GameRound":3)", R"("GameRound":2147483647)"),
                                With(kRun, R"("SkillPoints":1)", R"("SkillPoints":10000)"),
                                With(kRun, R"("AllExp":54)", R"("AllExp":2000000000)"),
                                With(kRun, R"("mStr_ExtraUpgrads")", R"("mStr_ExtraUpgradz")")}) {
    SCOPED_TRACE(text.substr(0, kRun.size()));
    EXPECT_FALSE(LoadRun(text));
    // The second read must find nothing and stay silent, so the two reads together log one line.
    EXPECT_FALSE(ReadRunSave());
    EXPECT_EQ(TakeDamageReports(), 1);
  }
}

TEST_F(Saves, CoinsStopWhereTheyStillReadBack) {
  // One below the limit, so adding 100 would overshoot it by 99 and has to stop at the limit.
  profile.SetCoin(SaveLimits::kCoins - 1);
  profile.AddCoin(100);
  EXPECT_EQ(profile.Data.CoinNum, SaveLimits::kCoins);
  // Reads the stored value back: the limit itself must load as sound, or a rich player would lose
  // all coins.
  profile.InitPlayerData();
  EXPECT_EQ(profile.Data.CoinNum, SaveLimits::kCoins);
  EXPECT_EQ(TakeDamageReports(), 0);
}

}  // namespace
}  // namespace ringfall
