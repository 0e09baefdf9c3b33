#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ringfall::playtest {

enum class PlayerKind { Skilled, Idle, Monkey, Scripted };

// What one run of the playtester is asked to do. It stops at the first limit that it reaches.
struct Options {
  // Throws std::invalid_argument for a command line that kUsage does not allow.
  static Options Parse(std::span<const std::string> arguments);

  PlayerKind player = PlayerKind::Skilled;
  uint64_t seed = 1;
  // Rounds won in one game and games lost; 0 is no limit.
  int rounds = 0;
  int games = 0;
  double minutes = 0;
  int fps = 60;
  std::string dataDir;
  std::string shotsDir;
  // The program ends itself with SIGKILL right after this save; 0 is never.
  int killAfterSave = 0;
  // Or as soon as this screen, as ScreenName tells it, first comes up.
  std::string killOn;
  // No frame runs after this screen first comes up: the program waits there for a signal.
  std::string freezeOn;
  // The screen on which the scripted player waits for a quit.
  std::string holdOn;
  // The save folder is expected to refuse changes, so what the store logs of it is no fault.
  bool refusingDisk = false;
};

inline constexpr char kUsage[] =
    R"(usage: playtest --player skilled|idle|monkey|scripted --seed N [options]
  --rounds N      stop once N rounds have been won in one game
  --games N       stop once N games have been lost
  --minutes M     stop after M minutes of frames (10, or 120 beside another limit)
  --fps N         frames a second (60)
  --data-dir DIR  where the saves are kept (an empty, temporary folder)
  --shots DIR     save a picture of each new screen and round there
  --kill-after-save N
                  end at once, as a crash would, right after the Nth change to the saves
  --kill-on SCREEN
                  the same as soon as the screen first comes up, as in "cards" or "reward"
  --freeze-on SCREEN
                  run no more frames once the screen first comes up, as in "lost" (a death
                  with no revive left), and wait there for a signal
  --hold SCREEN   the scripted player stays on "settings" or "game-over" until a signal to quit
  --disk ready|refusing
                  ready (the default), or a save folder that is expected to refuse changes:
                  errors that name it are then told on lines that begin "refused: ", no fault,
                  and warnings that name it on lines that begin "told: "
The scripted player takes a short way, always the same, past every moment at which the game
saves. Every save is told on a line of its own. SIGTERM, SIGINT and SIGHUP quit as a player does.
)";

}  // namespace ringfall::playtest
