/*
 * Counts how often the player's profile reaches the store. A watcher records the key of each write
 * while the tests change the profile through its methods or directly in memory. The number of
 * recorded keys shows whether a change was saved once, or not at all, and the stored text shows
 * what was saved.
 */
#include "battle/progression/const.h"
#include "battle/progression/player_servers.h"
#include "battle/progression/saves.h"
#include "engine/host/prefs.h"
#include "engine/scene_test.h"

namespace ringfall {
namespace {

using enum PlayerAtrbType;

// Each change that reaches the store, by key.
class ProfileWrites : public SceneTest {
 protected:
  // Installed in the constructor body, when both members below already exist, so the callback has
  // a vector to fill and nothing written during Init is counted.
  ProfileWrites() {
    Saves::Watch([this](std::string_view key) { writes.emplace_back(key); });
  }
  // The callback holds this fixture's address, so it is replaced by an empty one before the
  // fixture goes away.
  ~ProfileWrites() override { Saves::Watch({}); }

  PlayerServers& profile = PlayerServers::Init();
  std::vector<std::string> writes;
};

TEST_F(ProfileWrites, APurchaseIsOneWriteOrNoneAtTheFloor) {
  profile.AddCoin(30);
  // Forgets the write made by adding the coins, leaving only the purchase to count.
  writes.clear();
  EXPECT_TRUE(profile.BuyPlayerAtrbIntensify(MaxHP, 0, 10));
  EXPECT_EQ(writes.size(), 1u);
  EXPECT_EQ(profile.Data.CoinNum, 20);
  EXPECT_EQ(profile.GetPlayerAtrbIntensify(MaxHP), (SkillThresholds{3, 7, 10}));
  // Threshold 0 went from 4 to 3, its floor, and threshold 2 cannot be lowered from 10. A refusal
  // must neither take coins nor write.
  for (const int id : {0, 2}) {
    EXPECT_FALSE(profile.BuyPlayerAtrbIntensify(MaxHP, id, 10)) << id;
  }
  EXPECT_EQ(writes.size(), 1u);
  EXPECT_EQ(profile.Data.CoinNum, 20);
  // The comma in the pattern ends the number, so a balance such as 200 would not match.
  EXPECT_NE(Prefs::Read(Const::PlayerSaveData)->find(R"("CoinNum":20,)"), std::string::npos);
}

// What only memory held reaches the store at a quit; nothing else is written then.
TEST_F(ProfileWrites, AQuitSavesOnlyWhatChanged) {
  profile.SaveChanges();
  EXPECT_TRUE(writes.empty()) << "a new player who changed nothing";
  // Assigned directly rather than through a setter, so nothing is written until SaveChanges
  // notices the difference.
  profile.Data.MusicVolume = 0.25f;
  profile.SaveChanges();
  EXPECT_EQ(writes.size(), 1u);
  EXPECT_NE(Prefs::Read(Const::PlayerSaveData)->find(R"("MusicVolume":0.25,)"), std::string::npos);
  profile.SaveChanges();
  EXPECT_EQ(writes.size(), 1u);
}

}  // namespace
}  // namespace ringfall
