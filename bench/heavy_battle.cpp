#include "heavy_battle.h"

#include <algorithm>
#include <limits>

#include "battle/pickups/items.h"
#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "enemies/enemy_obj.h"
#include "engine/time/clock.h"
#include "foundation/util_base.h"
#include "ui/forms/home_form.h"
#include "ui/ui_mgr.h"

namespace ringfall {
namespace {

using KeyName = GameDriver::KeyName;

constexpr int kFramesPerRun = HeavyBattle::kLapFrames / 2;
constexpr float kLongestIntro = 10;

// Low enough to be in view, since what is not seen costs little to draw.
constexpr Bounds kOpenAir{{-14, -1}, {14, 6}};

// Every kind that moves and does not split. The shooters' fire counts toward the bullets.
constexpr const char* kEnemies[] = {"Enemy",    "EnemyJumper",   "EnemyGren",
                                    "EnemyFly", "EnemyFlyShoot", "EnemyRush"};
static_assert(std::size(kEnemies) == HeavyBattle::kEnemyKinds);
constexpr float kEnemyBulletSpeed = 8;
// As in play, most bullets are the enemies'. A bullet of the player's meets an enemy the sooner the
// denser the crowd, so kills would grow with the square of the scale. The player's bullets are
// therefore held back while the kills are ahead of this rate, per object alive and second. Kills
// missed, say while the crowd gathers, are made up only up to a few for each unit of the scale.
constexpr double kKillRate = 0.012;
constexpr double kMostKillsOwed = 2;
constexpr size_t kPlayerBullets = 20;  // at most, for each unit of the scale
const BulletData kPlayerBullet(2, 0.5f, 20, 1.5f, false);

// An item is replaced at about the time it comes to rest, so that most of them are moving.
constexpr size_t kItemFrames = 50;
constexpr float kItemScatter = 0.8f;
constexpr int kItemSizes = 3;

GameMgr& Game() { return *GameMgr::Instance(); }

bool IsShot(std::string_view name) {
  return name == "Bullet" || name == "EnemyBlt" || name == "EnemyGBlt";
}

bool IsItem(std::string_view name) { return name.ends_with("ExpItem") || name == "Healitem"; }

}  // namespace

HeavyBattle::Turnover HeavyBattle::Turnover::operator-(const Turnover& earlier) const {
  return {.objectFrames = objectFrames - earlier.objectFrames,
          .kills = kills - earlier.kills,
          .deaths = deaths - earlier.deaths,
          .shots = shots - earlier.shots,
          .drops = drops - earlier.drops,
          .effects = effects - earlier.effects};
}

double HeavyBattle::Turnover::ObjectSeconds() const {
  return static_cast<double>(objectFrames) * Clock::kPhysicsStep;
}

HeavyBattle::HeavyBattle(size_t scale) : m_Scale(scale) {
  Log::SetObserver([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) m_Error = line;
  });
  m_Driver.frameSeconds = Clock::kPhysicsStep;
  StartEndlessRound();
  m_FirstStep = Clock::PhysicsSteps();
  UtilBase::ActionUtil::OnPlayerKilledEn.Add(m_Counter, [this] { ++m_Total.kills; });
  while (m_Frames < kLapFrames) RunFrame();
  m_WarmUp = m_Total;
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
  CountArrivals();
  m_Driver.RunFrames(1);
  ++m_Frames;
  const Counts alive = Alive();
  const size_t objects = alive.enemies + alive.bullets + alive.items;
  m_Total.objectFrames += objects;
  m_KillsOwed += kKillRate * objects * Clock::kPhysicsStep - (m_Total.kills - m_KillsCounted);
  m_KillsOwed = std::min(m_KillsOwed, kMostKillsOwed * m_Scale);
  m_KillsCounted = m_Total.kills;
  std::erase_if(m_PlayerBullets, [](const Handle<Node>& bullet) { return !bullet; });
}

HeavyBattle::Counts HeavyBattle::Alive() const {
  return {Game().AllEnemy.size(), Game().AllEnemyBullet.size() + m_PlayerBullets.size(),
          Game().AllExpItem.size()};
}

std::string HeavyBattle::Flaw() const {
  if (!m_Error.empty()) return m_Error;
  if (m_Arrivals.LostTrack()) return "the count of what came lost its place";
  if (!Game().IsGameRunning() || Game().CurPlayerObj().IsDead()) return "the round has ended";
  if (Clock::PhysicsSteps() - m_FirstStep != m_Frames) return "a frame was not one physics step";
  return {};
}

// Nodes that come and go within one frame are not seen, but few do: a bullet lives at least until
// the next physics step, and the rest for a while.
void HeavyBattle::CountArrivals() {
  for (const Node* node : m_Arrivals.Look(Scene::Current().Root())) {
    const std::string_view name = node->Name();
    m_Total.shots += IsShot(name);
    m_Total.drops += IsItem(name);
    m_Total.effects += name.ends_with("Eff");
  }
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

// The kinds that die least would otherwise crowd out the rest as the run goes on, and the cost of a
// frame would drift with them, so the kind that is fewest comes next.
void HeavyBattle::RefillEnemies() {
  for (auto& kind : m_Enemies) {
    m_Total.deaths += static_cast<int64_t>(std::erase_if(
        kind, [](const Handle<EnemyObj>& enemy) { return !enemy || enemy->IsDead(); }));
  }
  while (Game().AllEnemy.size() < kCrowd.enemies * m_Scale) {
    const auto fewest =
        std::ranges::min_element(m_Enemies, {}, &std::vector<Handle<EnemyObj>>::size);
    const std::string name = kEnemies[fewest - m_Enemies.begin()];
    fewest->emplace_back(Game().SpownOneEnemy(Template::Load("Prefab/Enemys/" + name), Anywhere()));
  }
}

void HeavyBattle::RefillBullets() {
  const Template bullet = Template::Load("Prefab/Bullets/Bullet");
  while (Alive().bullets < kCrowd.bullets * m_Scale) {
    const Vec3 start = Anywhere();
    const Quat way = Quat::UpAlong(Vec3(m_Random.Direction()));
    if (m_KillsOwed > 0 && m_PlayerBullets.size() < kPlayerBullets * m_Scale) {
      m_PlayerBullets.emplace_back(Game().ShowBltBase(start, way, bullet, kPlayerBullet));
    } else {
      Game().ShowEnemyBlt(start, way, 1, kEnemyBulletSpeed);
    }
  }
}

void HeavyBattle::RefillItems() {
  const size_t wanted = kCrowd.items * m_Scale;
  auto& items = Game().AllExpItem;
  if (const size_t kept = wanted - wanted / kItemFrames; items.size() > kept) {
    // What removing the oldest one by one would do, without shifting the rest each time.
    const auto oldest = items.begin() + static_cast<ptrdiff_t>(items.size() - kept);
    for (auto item = items.begin(); item != oldest; ++item) (*item)->GetNode().Destroy();
    items.erase(items.begin(), oldest);
  }
  while (items.size() < wanted) {
    --m_Total.drops;  // not a drop, though it will be counted as one
    const int size = m_Random.Int(0, kItemSizes);
    Game().SquirtOutExpItem(Anywhere(), kItemScatter, size);
  }
}

}  // namespace ringfall
