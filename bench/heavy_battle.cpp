#include "heavy_battle.h"

#include <limits>

#include "battle/pickups/items.h"
#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "enemies/enemy_obj.h"
#include "engine/time/clock.h"
#include "ui/forms/home_form.h"
#include "ui/ui_mgr.h"

namespace ringfall {
namespace {

using KeyName = GameDriver::KeyName;

constexpr int kWarmUpFrames = 300;
constexpr int kFramesPerRun = 150;
constexpr float kLongestIntro = 10;

// Low enough to be in view, since what is not seen costs little to draw.
constexpr Bounds kOpenAir{{-14, -1}, {14, 6}};

// Every kind that moves and does not split. The shooters' fire counts toward the bullets.
constexpr const char* kEnemies[] = {"Enemy",    "EnemyJumper",   "EnemyGren",
                                    "EnemyFly", "EnemyFlyShoot", "EnemyRush"};
constexpr float kEnemyBulletSpeed = 8;
// As in play, most bullets are the enemies'. Kills grow with the player's bullets times the
// enemies, so with many more of these the run would measure little but explosions.
constexpr size_t kPlayerBullets = 20;
const BulletData kPlayerBullet(2, 0.5f, 20, 1.5f, false);

// An item is replaced at about the time it comes to rest, so that most of them are moving.
constexpr size_t kItemFrames = 50;
constexpr float kItemScatter = 0.8f;
constexpr int kItemSizes = 3;

GameMgr& Game() { return *GameMgr::Instance(); }

}  // namespace

HeavyBattle::HeavyBattle(size_t scale) : m_Scale(scale) {
  Log::SetObserver([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) m_Error = line;
  });
  m_Driver.frameSeconds = Clock::kPhysicsStep;
  StartEndlessRound();
  m_FirstStep = Clock::PhysicsSteps();
  while (m_Frames < kWarmUpFrames) RunFrame();
}

HeavyBattle::~HeavyBattle() { Log::SetObserver({}); }

void HeavyBattle::StartEndlessRound() {
  m_Driver.Launch([] { PlayerServers::Init().SetGuideStep(Const::GuideP3Step); });
  const auto wave = std::make_shared<KillUpToWave>();
  wave->UpToKillNum = std::numeric_limits<int>::max();
  wave->WaitTime = 1;
  Game().m_EnSpownsAtrb.Waves.front() = wave;
  UIMgr::HomeForm->StartGame();
  m_Driver.RunUntil([&] { return wave->OnRoundOver.Count() > 0; }, kLongestIntro);
}

void HeavyBattle::RunFrame() {
  KeepPlayerGoing();
  RefillEnemies();
  RefillBullets();
  RefillItems();
  m_Driver.RunFrames(1);
  ++m_Frames;
  std::erase_if(m_PlayerBullets, [](const Handle<Node>& bullet) { return !bullet; });
}

HeavyBattle::Counts HeavyBattle::Alive() const {
  return {Game().AllEnemy.size(), Game().AllEnemyBullet.size() + m_PlayerBullets.size(),
          Game().AllExpItem.size()};
}

std::string HeavyBattle::Flaw() const {
  if (!m_Error.empty()) return m_Error;
  if (!Game().IsGameRunning() || Game().CurPlayerObj().IsDead()) return "the round has ended";
  if (Clock::PhysicsSteps() - m_FirstStep != m_Frames) return "a frame was not one physics step";
  return {};
}

void HeavyBattle::KeepPlayerGoing() {
  PlayerCtrl& player = Game().CurPlayerObj();
  player.SetCurHP(player.MaxHP());
  if (m_Frames % kFramesPerRun != 0) return;
  const bool right = m_Frames / kFramesPerRun % 2 == 0;
  m_Driver.KeyUp(right ? KeyName::Left : KeyName::Right);
  m_Driver.KeyDown(right ? KeyName::Right : KeyName::Left);
}

Vec3 HeavyBattle::Anywhere() {
  const Vec2 share{m_Random.Value(), m_Random.Value()};
  return Vec3(kOpenAir.min + kOpenAir.Size() * share);
}

void HeavyBattle::RefillEnemies() {
  while (Game().AllEnemy.size() < kCrowd.enemies * m_Scale) {
    const std::string name = kEnemies[m_Spawned++ % std::size(kEnemies)];
    Game().SpownOneEnemy(Template::Load("Prefab/Enemys/" + name), Anywhere());
  }
}

void HeavyBattle::RefillBullets() {
  const Template bullet = Template::Load("Prefab/Bullets/Bullet");
  while (Alive().bullets < kCrowd.bullets * m_Scale) {
    const Vec3 start = Anywhere();
    const Quat way = Quat::UpAlong(Vec3(m_Random.Direction()));
    if (m_PlayerBullets.size() < kPlayerBullets * m_Scale) {
      m_PlayerBullets.emplace_back(Game().ShowBltBase(start, way, bullet, kPlayerBullet));
    } else {
      Game().ShowEnemyBlt(start, way, 1, kEnemyBulletSpeed);
    }
  }
}

void HeavyBattle::RefillItems() {
  const size_t wanted = kCrowd.items * m_Scale;
  const auto& items = Game().AllExpItem;
  while (items.size() > wanted - wanted / kItemFrames) {
    ExpItem& oldest = *items.front();
    Game().RemoveExpItem(oldest);
    oldest.GetNode().Destroy();
  }
  while (items.size() < wanted) {
    const int size = m_Random.Int(0, kItemSizes);
    Game().SquirtOutExpItem(Anywhere(), kItemScatter, size);
  }
}

}  // namespace ringfall
