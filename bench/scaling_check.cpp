/*
 * Hands results on to the normal display while storing the medians by benchmark name, and judges
 * them when asked after the runs.
 */
#include "scaling_check.h"

#include <cstdio>

namespace ringfall {

void ScalingCheck::ReportRuns(const std::vector<Run>& runs) {
  m_Display->ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
    Median& median = m_Medians[run.run_name.function_name + "/" + run.run_name.args];
    median.time = run.GetAdjustedRealTime();
    for (const auto& [name, counter] : run.counters) median.counters[name] = counter.value;
  }
}

bool ScalingCheck::Passes() const {
  bool passes = true;
  for (const Ratio& ratio : ScalingRatios(m_Medians)) {
    // The line is printed whatever the result, so one ratio that is out does not hide the rest.
    passes = passes && ratio.Within();
    std::printf("%s\n", ratio.Describe().c_str());
  }
  return passes;
}

}  // namespace ringfall
