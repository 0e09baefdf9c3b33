/*
 * Reads the command line, then hands control to the engine's window loop, which calls back to fill
 * the scene. Any option but --debug ends the program before a window opens.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <random>
#include <string_view>

#include "app/launch.h"
#include "engine/host/application.h"

namespace {

constexpr int kBadUsage = 2;
constexpr std::string_view kUsage = R"(Ringfall, an arena action game.

Usage: ringfall [--debug]
  --debug   switch on the log and the debug tools
  --help    show this text

Play by touch, with the mouse, or with keys: A and D or the arrows to run, S to crouch,
Space to jump. Saves are kept in {}.
)";

}  // namespace

int main(int argc, char** argv) {
  // Found before the options are read, since the help text prints it in place of its {}.
  const std::string dataFolder = engine::DefaultDataFolder("ringfall");
  ringfall::LaunchOptions options{};
  // Options take effect in order, so an unknown one ends the run even if --help follows it.
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--debug") {
      options.debug = true;
    } else if (option == "--help" || option == "-h") {
      fmt::print(kUsage, dataFolder);
      return EXIT_SUCCESS;
    } else {
      fmt::print(stderr, "ringfall: unknown option {}; try --help\n", option);
      return kBadUsage;
    }
  }
  return engine::RunInWindow(
      {.name = "Ringfall",
       .seed = std::random_device()(),
       .dataFolder = dataFolder,
       .iconFile = "art/player/ball.svg",
       .secondCopy = ringfall::kSecondCopyNotice},
      [&](engine::Application& application) { ringfall::LoadGame(application, options); });
}
