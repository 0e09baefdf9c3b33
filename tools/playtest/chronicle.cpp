/*
 * Watches the running game frame by frame and turns it into counters, one printed line per ended
 * round, a set of names that have come up, and screenshots. AfterFrame compares the open forms
 * with the flags kept from the frame before, then follows the round and the screen, and empties
 * the SDK's records last, because a won round is recognised by an event among them. AfterLaunch
 * forgets the round and the screen but keeps the totals, so that they span restarts.
 */
#include "playtest/chronicle.h"

#include <fmt/core.h>

#include <filesystem>

#include "battle/progression/const.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "engine/time/clock.h"
#include "playtest/view.h"
#include "ui/forms/game_form.h"
#include "ui/forms/game_over_form.h"
#include "ui/ui_mgr.h"

namespace ringfall::playtest {
namespace {

// A picture waits for a screen to slide in or to count up, and for a round to fill with enemies.
constexpr double kSettleSeconds = 0.6, kRoundFillSeconds = 9;

}  // namespace

Chronicle::Chronicle(GameDriver& driver, std::string shotsDir)
    : m_Driver(driver), m_ShotsDir(std::move(shotsDir)) {
  if (!m_ShotsDir.empty()) std::filesystem::create_directories(m_ShotsDir);
}

void Chronicle::AfterLaunch() {
  m_Round.reset();
  m_InGame = m_GameOver = false;
  m_Screen.clear();
}

void Chronicle::AfterFrame() {
  // std::exchange stores the new state and yields the old one, so a game is counted on the one
  // frame where the form goes from closed to open.
  if (!std::exchange(m_InGame, UIMgr::GameForm->IsOpen()) && m_InGame) {
    ++m_Games;
    m_RoundsWon = 0;
  }
  // Must be brought up to date before FollowRound, which tells a lost round from an abandoned one
  // by this flag.
  if (!std::exchange(m_GameOver, UIMgr::GameOverForm->IsOpen()) && m_GameOver) ++m_GamesLost;
  FollowRound();
  FollowScreen();

  FakeSdk& sdk = m_Driver.sdk;
  for (const std::string& place : sdk.adPlaces) m_Seen.insert("advert-" + place);
  // Hours of these records would look like a leak of the game's.
  for (auto* record : {&sdk.calls, &sdk.events, &sdk.adPlaces}) record->clear();
}

void Chronicle::FollowRound() {
  // Old hit points minus new: 5 to 3 gives 2, while healing gives a negative number that the max
  // below drops. It is updated between rounds too, so a new round does not inherit earlier damage.
  const float lost = std::exchange(m_HitPoints, Robot().CurHP()) - Robot().CurHP();
  if (!m_Round) {
    if (ObjectiveRuns()) m_Round = {Game().RoundNum(), ObjectiveName(), Clock::Now()};
    return;
  }
  m_Round->damage += std::max(lost, 0.f);
  if (InEndlessRounds()) m_Seen.insert("endless");
  if (const EnemyBossObj* boss = Boss()) m_Seen.insert(boss->GetNode().Name());
  if (Clock::Now() - m_Round->began > kRoundFillSeconds && m_Screen == "arena") {
    Shoot(fmt::format("round-{:02}-{}", m_Round->number, m_Round->objective));
  }

  if (!Game().IsRoundOver()) return;
  const std::string pass = fmt::format(Const::EventName::Round_Pass, Game().RoundNum());
  const bool won = m_Driver.sdk.CountEvents(pass) > 0;
  if (won) m_MostRoundsWon = std::max(m_MostRoundsWon, ++m_RoundsWon);
  EndRound(won ? "won" : m_GameOver ? "lost" : "left");
}

void Chronicle::EndRound(const char* outcome) {
  const PlayerData& run = Game().GetCurPlayerData();
  fmt::print(
      "game {} round {:2} {:7} {:4} {:5.1f} s  hp {:4.1f}/{:<2}  damage {:4.1f}  level {:2}  "
      "points {}  revives {}\n",
      m_Games, m_Round->number, m_Round->objective, outcome, Clock::Now() - m_Round->began,
      std::max(Robot().CurHP(), 0.f), Robot().MaxHP(), m_Round->damage, run.Level, run.SkillPoints,
      Game().ReviveTime);
  m_Round.reset();
}

void Chronicle::FollowScreen() {
  const std::string screen = ScreenName();
  if (std::exchange(m_Screen, screen) != screen) {
    m_ScreenOpened = Clock::RealNow();
    m_Seen.insert(screen);
  }
  if (DebugPanelIsOpen()) m_Seen.insert("debug");

  const GameOverForm& results = *UIMgr::GameOverForm;
  const bool counting =
      results.IsOpen() && !results.m_BackBtn->IsRunning() && !results.m_HomeBtn->IsRunning();
  if (!counting && Clock::RealNow() - m_ScreenOpened > kSettleSeconds) Shoot(screen);
}

void Chronicle::Shoot(const std::string& name) {
  // The set lets each name through once, although callers ask again on every frame, and its size
  // after the insertion numbers the picture, from 001.
  if (m_ShotsDir.empty() || !m_Shot.insert(name).second) return;
  m_Driver.App().SaveScreenshot(fmt::format("{}/{:03}-{}.png", m_ShotsDir, m_Shot.size(), name));
}

}  // namespace ringfall::playtest
