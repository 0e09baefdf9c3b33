/*
 * Runs one player against the game and watches it from callbacks. The constructor hooks into the
 * driver's frames, the log and the saves; Run then lets the player act in an endless loop, while
 * AfterFrame does the checks and decides when to end. The end is a Stop thrown through whatever
 * the player is doing and caught in Run, which gathers the Outcome. Faults from any source go
 * through Complain or the stuck flag, and IsOver sees them at the end of a frame. The destructor
 * unhooks everything again.
 */
#include "playtest/playtest.h"

#include <fmt/format.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "battle/pickups/items.h"
#include "battle/progression/saves.h"
#include "engine/time/clock.h"
#include "playtest/monkey.h"
#include "playtest/scripted_player.h"
#include "playtest/view.h"
#include "ui/forms/game_over_form.h"
#include "ui/ui_mgr.h"

namespace ringfall::playtest {
namespace {

// Counted in seconds of frames, not of real time: at 60 frames a second, an inspection comes about
// every 30 frames.
constexpr double kInspectionSeconds = 0.5;
constexpr double kCensusSeconds = 600;
constexpr auto kFrozenNap = std::chrono::milliseconds(5);

// The run reports errors itself, and the chatter of a debug launch would bury them.
class QuietLog : public LogHandler {
  // Dropping the text here loses no error, since the observer set in the constructor is handed the
  // lines as well.
  void Write(LogLevel, std::string_view, const Object*) override {}
  void WriteException(const std::exception&, const Object*) override {}
} quietLog;

std::string MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "ringfall-playtest-XXXXXX";
  // mkdtemp writes the name it has chosen over the six X in place, so path then holds the real
  // folder.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  return path;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

std::string Outcome::ToJson() const {
  // The arguments must keep the order of the keys. The hash is a string of 16 hex digits, because
  // many JSON readers keep numbers as doubles and would round a 64-bit value.
  return fmt::format(
      R"({{"rounds_won":{},"games":{},"frames":{},"errors":{},"stuck":{},"live_objects":{},)"
      R"("tweens":{},"timers":{},"tasks":{},"handlers":{},"state_hash":"{:016x}"}})",
      roundsWon, games, frames, errors, stuck, census.nodes, census.tweens, census.timers,
      census.tasks, census.handlers, stateHash);
}

// The chronicle takes the driver and the moved options, so both members must be declared before
// it. The callbacks below capture this, and the object must therefore stay where it is until the
// destructor has cleared them.
Playtest::Playtest(Options options)
    : m_Options(std::move(options)),
      m_Chronicle(m_Driver, m_Options.shotsDir),
      m_NextCensus(kCensusSeconds) {
  m_Driver.settings.seed = m_Options.seed;
  m_Driver.settings.dataFolder =
      m_Options.dataDir.empty() ? MakeTemporaryFolder() : m_Options.dataDir;
  m_Driver.frameSeconds = 1.f / static_cast<float>(m_Options.fps);
  m_Driver.afterFrame = [this] { AfterFrame(); };
  Log::SetHandler(&quietLog);
  Log::SetObserver([this](LogLevel level, std::string_view line) {
    // With a disk that is meant to refuse, a line that names the save folder is printed at most
    // and does not count as a fault. Info lines about it are dropped.
    if (m_Options.refusingDisk && line.find(m_Driver.settings.dataFolder) != line.npos) {
      if (level != LogLevel::Info) {
        fmt::print("{}: {}\n", level == LogLevel::Error ? "refused" : "told", line);
      }
      return;
    }
    if (level == LogLevel::Error) Complain(std::string(line));
  });
  Saves::Watch([this](std::string_view key) { AfterSave(key); });
  CatchQuitSignals();
}

Playtest::~Playtest() {
  // Quits while the hooks are still in place, so that whatever is saved or logged on the way out
  // is still told.
  m_Driver.Quit();
  Saves::Watch({});
  Log::SetObserver({});
  Log::SetHandler(nullptr);
  std::error_code ignored;
  // A folder given by the options is kept; only the temporary one goes. The error code keeps a
  // failed removal from throwing out of the destructor.
  if (m_Options.dataDir.empty()) std::filesystem::remove_all(m_Driver.settings.dataFolder, ignored);
}

std::unique_ptr<Player> Playtest::MakePlayer() {
  using enum SteadyPlayer::Effort;
  if (m_Options.player == PlayerKind::Monkey) {
    return std::make_unique<Monkey>(m_Driver, m_Options.seed);
  }
  if (m_Options.player == PlayerKind::Scripted) {
    return std::make_unique<ScriptedPlayer>(m_Driver, m_Options.holdOn);
  }
  const bool skilled = m_Options.player == PlayerKind::Skilled;
  return std::make_unique<SteadyPlayer>(m_Driver, m_Options.seed, skilled ? Skilled : Idle);
}

Outcome Playtest::Run() {
  const std::unique_ptr<Player> player = MakePlayer();
  try {
    player->Launch();
    // Left only by an exception. Stop has no base class, so the handler for std::exception below
    // cannot take it for a fault.
    for (;;) player->Act();
  } catch (const Stop&) {
    // Brings the hash and the census up to the last frame. After another exception the outcome
    // keeps the values of the last inspection and census.
    m_Hash.AddGame();
    PrintCensus();
    // Has to come before Quit, while there is still a picture to take.
    if (!m_Outcome.Passed() && !m_Options.shotsDir.empty()) {
      m_Driver.App().SaveScreenshot(m_Options.shotsDir + "/fault.png");
    }
  } catch (const std::exception& error) {
    Complain(error.what());
  }
  m_Driver.Quit();
  fmt::print("seen: {}\n", fmt::join(m_Chronicle.Seen(), " "));

  m_Outcome.roundsWon = m_Chronicle.RoundsWon();
  m_Outcome.games = m_Chronicle.Games();
  m_Outcome.seen = m_Chronicle.Seen();
  m_Outcome.stateHash = m_Hash.Value();
  return m_Outcome;
}

void Playtest::AfterFrame() {
  ++m_Outcome.frames;
  m_Seconds += m_Driver.frameSeconds;
  // The handle is empty on the first frame and again once a new launch has replaced the scene. The
  // watches then start afresh, before any check of the new launch.
  if (!m_SceneRoot) {
    m_SceneRoot = Scene::Current().Root();
    m_Chronicle.AfterLaunch();
    m_StuckWatch = {};
    m_SaveCheck.Accept();
  }
  m_Chronicle.AfterFrame();
  // SIGKILL cannot be caught, so no destructor and no last save runs.
  if (!m_Options.killOn.empty() && ScreenName() == m_Options.killOn) kill(getpid(), SIGKILL);
  if (!m_Options.freezeOn.empty() && ScreenName() == m_Options.freezeOn) Freeze();
  Complain(CheckRules());
  Complain(CheckScreens());
  Complain(m_ArenaCheck.Check());

  m_Uninspected += std::min(m_Driver.frameSeconds, Clock::kLongestFrame);
  // Stands before the tests for the end, so that a fault found here ends the run in this same
  // frame.
  if (m_Uninspected >= kInspectionSeconds) Inspect();
  if (QuitRequested()) {
    fmt::print("quitting, as asked by a signal\n");
    throw Stop();
  }
  if (IsOver()) throw Stop();
  if (m_Seconds >= m_NextCensus) PrintCensus();
}

// A save made while a lost game is on screen, or just before, belongs to its end.
void Playtest::AfterSave(std::string_view key) {
  // Before the game is loaded, as when a test prepares the saves, there is no game to ask.
  const Handle<GameOverForm>& results = UIMgr::GameOverForm;
  const bool over = results.IsAlive() && (results->IsOpen() || Robot().IsDead());
  fmt::print("save {} {}{}\n", ++m_Saves, key, over ? " at a game's end" : "");
  // The count is at least 1 here, so a limit of 0 never matches.
  if (m_Saves == m_Options.killAfterSave) kill(getpid(), SIGKILL);
}

// As a program that the system stops between two frames: whatever signal comes next finds the
// game just as it is now.
void Playtest::Freeze() {
  // Returns once a quit is requested; AfterFrame then finishes its checks and throws Stop.
  fmt::print("frozen on {}\n", m_Options.freezeOn);
  while (!QuitRequested()) std::this_thread::sleep_for(kFrozenNap);
}

void Playtest::Inspect() {
  m_Hash.AddGame();
  Complain(CheckPlaces());
  Complain(CheckDrawing());
  Complain(m_SaveCheck.Check());
  // Hands over the time since the last inspection and starts counting anew. Being stuck fails the
  // run without adding to the errors.
  if (const Complaint verdict = m_StuckWatch.Check(std::exchange(m_Uninspected, 0))) {
    m_Outcome.stuck = true;
    fmt::print("stuck at frame {} on \"{}\": {}\n", m_Outcome.frames, ScreenName(), *verdict);
  }
}

// Does not throw, because it may be called from a log line deep inside the game; the run ends when
// the frame is over.
void Playtest::Complain(const Complaint& complaint) {
  if (!complaint) return;
  ++m_Outcome.errors;
  fmt::print("error at frame {}: {}\n", m_Outcome.frames, *complaint);
}

bool Playtest::IsOver() const {
  // A limit of 0 is skipped here, but minutes has no such exception: at 0 the first frame would
  // end the run.
  const auto reached = [](int count, int limit) { return limit > 0 && count >= limit; };
  // Half a frame forgives the rounding of the sum.
  return !m_Outcome.Passed() || m_Seconds + m_Driver.frameSeconds / 2 >= m_Options.minutes * 60 ||
         reached(m_Chronicle.RoundsWon(), m_Options.rounds) ||
         reached(m_Chronicle.GamesLost(), m_Options.games);
}

void Playtest::PrintCensus() {
  // Also called at the end of the run, so the last census taken is the one in the outcome.
  m_NextCensus += kCensusSeconds;
  const Scene::Census& census = m_Outcome.census = Scene::Current().TakeCensus();
  fmt::print(
      "census at {:.1f} min: {} objects ({} items), {} tweens, {} timers, {} tasks, {} handlers, "
      "peak memory {:.1f} MB\n",
      m_Seconds / 60, census.nodes, Scene::Current().Root().GetAllBelow<ItemBase>().size(),
      census.tweens, census.timers, census.tasks, census.handlers, PeakMegabytes());
}

}  // namespace ringfall::playtest
