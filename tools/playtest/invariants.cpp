/*
 * Compares the live state of the game with rules that should hold at any moment and returns a text
 * for the first one broken, or nothing. Most checks are plain functions that look at the present
 * moment alone. ArenaCheck and SaveCheck remember what the previous call saw, so they need to be
 * the same objects from call to call. SaveCheck compares stored texts with those it last saw, and
 * Accept makes it take the present ones without checking them.
 */
#include "playtest/invariants.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "battle/progression/const.h"
#include "content/world/arena_plan.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "engine/host/prefs.h"
#include "engine/render/draw_list.h"
#include "engine/time/clock.h"
#include "playtest/view.h"
#include "ui/forms/game_form.h"
#include "ui/forms/game_over_form.h"
#include "ui/forms/home_form.h"
#include "ui/forms/pause_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/forms/shop_form.h"
#include "ui/ui_mgr.h"

namespace ringfall::playtest {
namespace {

constexpr Bounds kArena{{-Arena::kHalfWidth, Arena::kFloorTop},
                        {Arena::kHalfWidth, Arena::kWallTop}};
// Bosses leave the arena to begin their rushes and slams.
constexpr Bounds kBossRoom{{-3 * Arena::kHalfWidth, Arena::kFloorTop - 1},
                           {3 * Arena::kHalfWidth, Arena::kWallTop}};

Complaint CheckWithin(const Node& node, const Bounds& bounds) {
  const Vec2 position = node.Position().XY();
  if (bounds.Contains(position)) return std::nullopt;
  return fmt::format("{} is outside the arena, at ({}, {})", node.Name(), position.x, position.y);
}

Complaint CheckPlacesBelow(const Node& node) {
  const Affine& pose = node.WorldTransform();
  // One test covers all the components: a NaN or an infinity in any of them survives the sums and
  // makes the length non-finite.
  if (!std::isfinite((pose.origin + pose.x + pose.y).Length())) {
    return node.Path() + " has a position, rotation or scale that is no number";
  }
  for (const auto& child : node.Children()) {
    if (Complaint complaint = CheckPlacesBelow(*child)) return complaint;
  }
  return std::nullopt;
}

// The volumes and the tutorial's step may run ahead of the store; the rest is saved at once.
auto SavedAtOnce(const PlayerSaveData& data) {
  // The tuple holds references into data, so it must be compared while that data is still alive.
  const PlayerRecord& best = data.Record;
  return std::tie(data.CoinNum, data.PlayerAtrbIntensify, best.RoundNum, best.PlayerLv, best.Exp,
                  best.SkillPs);
}

}  // namespace

Complaint CheckRules() {
  const PlayerCtrl& robot = Robot();
  const int coins = PlayerServers::Init().Data.CoinNum;
  if (coins < 0) return fmt::format("the player has {} coins", coins);
  if (robot.GetSPs() < 0) return fmt::format("the player has {} skill points", robot.GetSPs());
  // Written as a negated <= so that hit points that are NaN fail too, which a plain > would let
  // pass. Zero hit points are a fault only while the arena is the screen.
  if (!(robot.CurHP() <= robot.MaxHP()) || (robot.CurHP() <= 0 && InArena())) {
    return fmt::format("the player lives with {} of {} hit points", robot.CurHP(), robot.MaxHP());
  }
  for (const PlayerAtrbLevel& atrb : robot.PGRData().PlayerData.PlayerAtrbLv) {
    if (atrb.Lv < 0 || atrb.Lv > kHighestAtrbLv) {
      return fmt::format("{} is at level {}", ToString(atrb.Type), atrb.Lv);
    }
  }
  return std::nullopt;
}

Complaint CheckScreens() {
  const int open = UIMgr::HomeForm->IsOpen() + UIMgr::GameForm->IsOpen() +
                   UIMgr::GameOverForm->IsOpen() + UIMgr::ShopForm->IsOpen();
  if (open > 1) return "another screen is open beneath " + ScreenName();
  const bool cards = UIMgr::RandomCardsForm->IsOpen();
  if ((cards || UIMgr::PauseForm->IsOpen()) && !UIMgr::GameForm->IsOpen()) {
    return "the cards or the pause form have outlasted their game";
  }
  if (cards && Robot().IsDead()) return "cards are dealt to a dead player";
  // Either a running objective or a single living enemy counts as a fight. The handle is tested
  // before the enemy is asked anything, as the list may hold handles to enemies that are gone.
  const bool fight = ObjectiveRuns() || std::ranges::any_of(Game().AllEnemy, [](const auto& enemy) {
                       return enemy.IsAlive() && !enemy->IsDead();
                     });
  if (fight && (cards || UIMgr::HomeForm->IsOpen())) return "a fight is on behind " + ScreenName();
  return std::nullopt;
}

Complaint ArenaCheck::Check() {
  // Without a new physics step nothing is checked, and the strays keep their grace.
  if (m_PhysicsSteps == Clock::PhysicsSteps()) return std::nullopt;
  m_PhysicsSteps = Clock::PhysicsSteps();
  // The list is rebuilt on each check. An enemy first seen outside at step 100 is noted; if it is
  // still outside at step 101 it is reported, and if it is back inside it drops off the list, so
  // leaving again later earns a new grace. The robot gets none.
  const std::vector<Handle<Node>> strays = std::exchange(m_Strays, {});
  for (const Handle<EnemyObj>& enemy : Game().AllEnemy) {
    if (!enemy.IsAlive() || enemy->IsDead()) continue;
    const Handle<Node> node = enemy->GetNode();
    const bool boss = dynamic_cast<EnemyBossObj*>(enemy.Get());
    const Complaint complaint = CheckWithin(*node, boss ? kBossRoom : kArena);
    if (!complaint) continue;
    if (std::ranges::count(strays, node) > 0) return complaint;
    m_Strays.push_back(node);
  }
  return CheckWithin(Robot().GetNode(), kArena);
}

Complaint CheckPlaces() { return CheckPlacesBelow(Scene::Current().Root()); }

Complaint CheckDrawing() {
  DrawList list;
  BuildDrawList(Scene::Current(), list);
  const auto isSound = [](const DrawVertex& vertex) {
    return std::isfinite((vertex.position + vertex.uv).Length());
  };
  // Material vertices go through the same test by way of their base vertex.
  if (!std::ranges::all_of(list.vertices, isSound) ||
      !std::ranges::all_of(list.materialVertices, isSound, &MaterialVertex::base)) {
    return "a vertex is no number";
  }
  // Must come before the maximum below, which is undefined for an empty range.
  if (list.indices.empty()) return "nothing is drawn";
  if (std::ranges::max(list.indices) >= list.vertices.size()) return "an index has no vertex";
  return std::nullopt;
}

// Call it after something other than the game has changed the store, or the next Check takes that
// text for the game's own.
void SaveCheck::Accept() {
  m_Run = Prefs::Read(Const::SaveData);
  m_Profile = Prefs::Read(Const::PlayerSaveData);
}

Complaint SaveCheck::Check() {
  // After the exchange m_Run holds the new text and run the old one. Parsing is done only when the
  // text has changed, and a run save that was removed is not a complaint.
  const auto run = std::exchange(m_Run, Prefs::Read(Const::SaveData));
  if (m_Run && m_Run != run) {
    const std::optional<RoundSaveData> read = ReadRunSave();
    // The text must come back character for character, so whatever is read has to be written out
    // again in the same form and order.
    if (!read || read->ToJson() != *m_Run) return "the run save does not read back: " + *m_Run;
  }
  const auto profile = std::exchange(m_Profile, Prefs::Read(Const::PlayerSaveData));
  if (m_Profile != profile) {
    // Loads the profile into a second object and compares it with the live one. Unlike the run
    // save, this is also done when the stored text has vanished.
    PlayerServers read;
    read.InitPlayerData();
    if (SavedAtOnce(read.Data) != SavedAtOnce(PlayerServers::Init().Data)) {
      return "the profile does not read back: " + m_Profile.value_or("");
    }
  }
  return std::nullopt;
}

}  // namespace ringfall::playtest
