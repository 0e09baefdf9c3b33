// Runs the benchmarks as usual. With --check_scaling it then holds the heavy frame to its rule
// (see scaling_rule.h), and fails if a ratio is out. Pinned to cores that nothing else uses:
//   ringfall_bench --benchmark_filter='HeavyFrame|BareBox2D' --benchmark_repetitions=5
//     --check_scaling
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "scaling_check.h"

namespace {

// Removes the flag, if given, before the library sees the arguments.
bool TakeFlag(int& argc, char** argv, std::string_view flag) {
  char** end = std::remove_if(argv + 1, argv + argc, [&](const char* arg) { return arg == flag; });
  const bool found = end != argv + argc;
  argc = static_cast<int>(end - argv);
  return found;
}

// The check compares benchmarks with each other, so their repetitions are run in a shuffled
// order: a burst of noise then falls on all of them alike rather than on one.
char kInterleave[] = "--benchmark_enable_random_interleaving=true";

}  // namespace

int main(int argc, char** argv) {
  const bool check = TakeFlag(argc, argv, "--check_scaling");
  std::vector<char*> args(argv, argv + argc);
  if (check) args.insert(args.begin() + 1, kInterleave);  // before the caller's, which then win
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  ringfall::ScalingCheck reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return check && !reporter.Passes() ? 1 : 0;
}
