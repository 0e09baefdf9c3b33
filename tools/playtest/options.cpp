/*
 * Reads the command line as pairs of a name and a value, checks each value as it comes, and fills
 * in an Options. Rules that involve two options, and the default time limit, wait until all the
 * pairs are read, so the order of the options does not matter. Whatever is wrong is thrown as
 * std::invalid_argument.
 */
#include "playtest/options.h"

#include <charconv>
#include <stdexcept>

namespace ringfall::playtest {
namespace {

constexpr double kDefaultMinutes = 10;
constexpr double kMinutesBesideALimit = 120;

template <class Number>
Number ReadNumber(const std::string& name, const std::string& text, Number low, Number high) {
  // The whole text has to be the number: "12x" stops early, an empty text or a value too large for
  // the type sets an error, and a NaN fails both comparisons.
  Number value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error == std::errc() && end == last && value >= low && value <= high) return value;
  throw std::invalid_argument(name + " cannot be \"" + text + "\"");
}

PlayerKind ReadPlayer(const std::string& text) {
  if (text == "skilled") return PlayerKind::Skilled;
  if (text == "idle") return PlayerKind::Idle;
  if (text == "monkey") return PlayerKind::Monkey;
  if (text == "scripted") return PlayerKind::Scripted;
  throw std::invalid_argument("there is no player \"" + text + "\"");
}

}  // namespace

Options Options::Parse(std::span<const std::string> arguments) {
  constexpr int kMany = 1'000'000;
  Options options;
  bool hasPlayer = false;
  // A value is taken as it stands, even if it looks like an option: "--shots --fps 30" names a
  // folder "--fps" and then complains that 30 needs a value. A repeated option overrides the
  // earlier one.
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& name = arguments[i];
    if (i + 1 == arguments.size()) throw std::invalid_argument(name + " needs a value");
    const std::string& value = arguments[i + 1];
    if (name == "--player") {
      options.player = ReadPlayer(value);
      hasPlayer = true;
    } else if (name == "--seed") {
      options.seed = ReadNumber<uint64_t>(name, value, 0, UINT64_MAX);
    } else if (name == "--rounds") {
      options.rounds = ReadNumber(name, value, 1, kMany);
    } else if (name == "--games") {
      options.games = ReadNumber(name, value, 1, kMany);
    } else if (name == "--minutes") {
      // The lower limit is above zero because zero minutes means below that no time was given.
      options.minutes = ReadNumber<double>(name, value, 0.001, kMany);
    } else if (name == "--fps") {
      options.fps = ReadNumber(name, value, 10, 1000);
    } else if (name == "--data-dir") {
      options.dataDir = value;
    } else if (name == "--shots") {
      options.shotsDir = value;
    } else if (name == "--kill-after-save") {
      options.killAfterSave = ReadNumber(name, value, 1, kMany);
    } else if (name == "--kill-on") {
      options.killOn = value;
    } else if (name == "--freeze-on") {
      options.freezeOn = value;
    } else if (name == "--disk") {
      if (value != "ready" && value != "refusing") {
        throw std::invalid_argument("a disk cannot be \"" + value + "\"");
      }
      options.refusingDisk = value == "refusing";
    } else if (name == "--hold") {
      if (value != "settings" && value != "game-over") {
        throw std::invalid_argument("there is no holding on \"" + value + "\"");
      }
      options.holdOn = value;
    } else {
      throw std::invalid_argument("there is no option " + name);
    }
  }
  if (!hasPlayer) throw std::invalid_argument("--player is missing");
  if (!options.holdOn.empty() && options.player != PlayerKind::Scripted) {
    throw std::invalid_argument("only the scripted player can hold");
  }
  if (options.minutes == 0) {
    // A limit on rounds or games is meant to end the run, so the time limit rises from 10 to 120
    // minutes and serves as a backstop.
    options.minutes = options.rounds || options.games ? kMinutesBesideALimit : kDefaultMinutes;
  }
  return options;
}

}  // namespace ringfall::playtest
