#pragma once

#include <functional>
#include <string>

#include "battle/player/player_ctrl.h"
#include "battle/rounds/game_mgr.h"
#include "engine/scene_test.h"
#include "harness/game_driver.h"
#include "ui/ui_mgr.h"

namespace ringfall {

// The real game on an empty data folder of its own. Any logged error fails the test.
class GameTest : public testing::Test, private LogWatch, public GameDriver {
 protected:
  using RunEdit = std::function<void(PlayerData&)>;

  GameTest();
  ~GameTest() override;

  using LogWatch::lines;
  using LogWatch::TakeErrors;

  static GameMgr& Game() { return *GameMgr::Instance(); }
  static PlayerCtrl& Player() { return Game().CurPlayerObj(); }

  // Launches as a player who has finished the tutorial.
  void LaunchAtHome();
  // Launches and continues a saved run, up to the start of the objective of the one-based `round`.
  // `edit` may change the run first, whose hit points are full unless it sets them.
  void StartAtRound(int round, const RunEdit& edit = {});
  // The same with this wave as the first round.
  void StartWithWave(std::shared_ptr<SingleWave> wave, const RunEdit& edit = {});
  // The same with a round that spawns nothing and does not end by itself.
  void StartQuietRound(const RunEdit& edit = {});

  // An enemy at once and without a hint, by its name under "Prefab/Enemys/".
  EnemyObj& Spawn(const std::string& name, Vec3 position);

  // Saves <name>.png when the environment names a folder in RINGFALL_SHOTS.
  void Shot(const std::string& name);

 private:
  void Continue(int roundIndex, const RunEdit& edit);
};

}  // namespace ringfall
