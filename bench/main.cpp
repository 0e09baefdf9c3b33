// Runs the benchmarks as usual. With --check_scaling it then holds the heavy frame to its limits
// (see scaling_check.h), and fails if one is over. Pinned to cores that nothing else uses:
//   ringfall_bench --benchmark_filter='HeavyFrame|BareBox2D' --benchmark_repetitions=5
//     --check_scaling
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string_view>

#include "scaling_check.h"

namespace {

// Removes the flag, if given, before the library sees the arguments.
bool TakeFlag(int& argc, char** argv, std::string_view flag) {
  char** end = std::remove_if(argv + 1, argv + argc, [&](const char* arg) { return arg == flag; });
  const bool found = end != argv + argc;
  argc = static_cast<int>(end - argv);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = TakeFlag(argc, argv, "--check_scaling");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ringfall::ScalingCheck reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return check && !reporter.Passes() ? 1 : 0;
}
