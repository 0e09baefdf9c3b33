/*
 * Drops experience and heal items, and sends them to the player. Experience items also go into
 * AllExpItem, where TakeAllExpItem later finds the ones in range; heal items are not put on that
 * list. Drops with a radius appear at the given point and slide to a random place around it.
 */
#include "battle/pickups/items.h"
#include "battle/player/player_ctrl.h"
#include "battle/rounds/game_mgr.h"
#include "engine/core/random.h"
#include "engine/time/tweens.h"

namespace ringfall {
namespace {

// Indices into m_AllExpItems, and what each size counts as.
constexpr int kSmall = 0, kMid = 1, kBig = 2;
constexpr int kWorth[] = {1, 5, 10};

constexpr float kExpScatter = 0.8f;
constexpr float kHealScatter = 1.2f;
constexpr float kScatterSeconds = 0.2f;

}  // namespace

Node& GameMgr::SquirtOutItem(Vec3 pos, Template item) { return item.Instantiate(pos); }

Node& GameMgr::SquirtOutItem(Vec3 pos, float radius, Template item) {
  Node& node = SquirtOutItem(pos, item);
  MoveTo(node, pos + Vec3(Random().InUnitDisc() * radius), kScatterSeconds);
  return node;
}

ExpItem& GameMgr::ListExpItem(Node& item) { return *AllExpItem.emplace_back(item.Get<ExpItem>()); }

ExpItem& GameMgr::SquirtOutExpItem(Vec3 pos, float radius, int size) {
  return ListExpItem(SquirtOutItem(pos, radius, m_AllExpItems.at(size)));
}

void GameMgr::SquirtOutExpItem(Vec3 pos) { ListExpItem(SquirtOutItem(pos, m_ExpItemPfb)); }

void GameMgr::SquirtOutMoreExpItems(Vec3 pos, int num) {
  // Splits num so that the worth adds up exactly: 27 gives two big and seven small, 8 gives one
  // mid and three small, and 3 gives three small.
  const int large = num >= kWorth[kBig] ? kBig : kMid;
  for (int i = 0; i < num / kWorth[large]; ++i) SquirtOutExpItem(pos, kExpScatter, large);
  for (int i = 0; i < num % kWorth[large]; ++i) SquirtOutExpItem(pos, kExpScatter, kSmall);
}

Task GameMgr::SquirtOutMoreExpItemsAsync(Vec3 pos, int num, bool autoPick) {
  for (int i = 0; i < num; ++i) {
    ExpItem& item = SquirtOutExpItem(pos, kExpScatter, kSmall);
    if (autoPick) item.ReadyPick(*m_Player);
    // Waiting here spreads the items over num frames instead of creating them all in one.
    co_await NextFrame();
  }
}

void GameMgr::SquirtOutHealitems(Vec3 center, int num) {
  for (int i = 0; i < num; ++i) {
    SquirtOutItem(center, kHealScatter, m_HealitemPfb).Get<HealItem>().SquirtOut();
  }
}

void GameMgr::ShowHealitem(Vec3 pos) { SquirtOutItem(pos, m_HealitemPfb); }

void GameMgr::ShowHealitemToPlayer(Vec3 pos) {
  SquirtOutItem(pos, m_HealitemPfb).Get<HealItem>().ReadyPick(*m_Player);
}

void GameMgr::TakeAllExpItem() {
  const Vec3 center = GetPlayerPos();
  const float range = m_Player->GetAtrbValue(PlayerAtrbType::WpFireRange);
  for (const Handle<ExpItem>& item : AllExpItem) {
    // A handle is empty once its item is gone, so it is tested before its position is read.
    if (item && Distance(item->GetNode().Position(), center) < range) item->ReadyPick(*m_Player);
  }
}

}  // namespace ringfall
