/*
 * Turns the command line into options, runs the playtest, prints its outcome as JSON and reports
 * the result in the exit code: 0 for a pass, 1 for a fault, 2 for a bad command line.
 */
#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "playtest/playtest.h"

namespace {

using namespace ringfall::playtest;

constexpr int kFault = 1, kBadCommandLine = 2;

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> command(argv, argv + argc);
  if (argc == 2 && command[1] == "--help") return std::fputs(kUsage, stdout) < 0;
  // What was printed must survive a crash.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    const Options options = Options::Parse(std::span(command).subspan(1));
    const Outcome outcome = Playtest(options).Run();
    if (!outcome.Passed()) {
      fmt::print("to repeat this run{}: {}\n",
                 options.dataDir.empty() ? "" : ", put back the saves that it began with and give",
                 fmt::join(command, " "));
    }
    fmt::print("{}\n", outcome.ToJson());
    return outcome.Passed() ? 0 : kFault;
  } catch (const std::invalid_argument& error) {
    // This handler must stay ahead of the general one, since std::invalid_argument is itself a
    // std::exception and would otherwise exit with 1 and no usage text.
    fmt::print(stderr, "playtest: {}\n{}", error.what(), kUsage);
    return kBadCommandLine;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return kFault;
  }
}
