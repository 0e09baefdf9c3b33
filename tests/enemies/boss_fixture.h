#pragma once

#include <algorithm>

#include "enemies/bosses/fly_boss_shooting.h"
#include "enemies/bosses/jump_boss_behaviours.h"
#include "enemies/bosses/rushing_behaviour.h"
#include "engine/time/clock.h"
#include "foundation/audio/sound_mgr.h"
#include "support/game_test.h"

namespace ringfall {

// A boss round of the campaign, with a player who neither shoots nor is touched unless a test says
// so.
class BossTest : public GameTest {
 protected:
  static constexpr int kJumpRound = 8, kFlyRound = 16;
  static constexpr int kBullets = ShootingBulletBehaviour::ID, kRush = RushingBehaviour::ID,
                       kLaser = ShootingLaserBehaviour::ID;
  static constexpr int kBounces = JumpBehaviour::ID, kSideShots = SideShootBehaviour::ID,
                       kSummon = SummonBehaviour::ID;
  static constexpr int kBroken = ShieldBrokenBehaviour::ID;

  // Up to the first frame of the boss's intro.
  void MeetBoss(int round, const RunEdit& edit = {}) {
    StartAtRound(round, edit);
    ASSERT_TRUE(RunUntil([] { return !Game().AllEnemy.empty(); }, 6));
    boss = dynamic_cast<EnemyBossObj*>(Game().AllEnemy.front().Get());
    Player().SetActGun(false);
    SetTouchable(false);
    RunFrames(1);
  }
  // Up to the first frame of that behaviour, cutting short those that come before it.
  void Begin(int round, int id) {
    MeetBoss(round);
    ASSERT_TRUE(RunUntil([&] { return boss->CurBehaviour(); }, 3));
    while (CurrentID() != id) SkipBehaviour();
  }
  void SkipBehaviour() {
    boss->CurBehaviour()->IsMoveNext = true;
    RunFrames(1);
  }
  int CurrentID() const { return boss->CurBehaviour()->BehaviourID(); }
  bool RunUntilShield(BossShieldState state, float seconds = 10) {
    return RunUntil([&] { return boss->ShieldState == state; }, seconds);
  }

  void Shoot(float dmg) { boss->HitByBullet(kUp, boss->Position(), {dmg, 0, 0, 0, false}); }
  static void SetTouchable(bool touchable) {
    Player().GetNode().Get<CircleCollider>().SetEnabled(touchable);
  }
  bool IsShown(std::string_view path) const {
    return boss->GetNode().Find(path).IsActiveInHierarchy();
  }
  static bool IsLaserSounding() {
    return std::ranges::any_of(
        SoundMgr::Instance()->GetNode().GetAllBelow<AudioSource>(), [](AudioSource* voice) {
          return voice->IsPlaying() && voice->clip.File().find("BOSSLASER") != std::string::npos;
        });
  }

  Handle<EnemyBossObj> boss;
};

}  // namespace ringfall
