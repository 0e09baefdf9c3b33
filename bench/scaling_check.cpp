#include "scaling_check.h"

#include <cstdio>

namespace ringfall {
namespace {

struct Limit {
  const char *slower, *faster;
  double most;
};
constexpr Limit kLimits[] = {
    {"HeavyFrame/2", "HeavyFrame/1", 2.2},
    {"HeavyFrame/4", "HeavyFrame/1", 4.6},
    {"HeavyFrame/1", "BareBox2D/1", 2},
};
// Shown beside them, with no limit.
constexpr Limit kAlsoShown[] = {
    {"HeavyFrame/2", "BareBox2D/2", 0},
    {"HeavyFrame/4", "BareBox2D/4", 0},
    {"BareBox2D/2", "BareBox2D/1", 0},
    {"BareBox2D/4", "BareBox2D/1", 0},
};

}  // namespace

void ScalingCheck::ReportRuns(const std::vector<Run>& runs) {
  m_Display->ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
    m_Medians[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
  }
}

double ScalingCheck::Ratio(const std::string& slower, const std::string& faster) const {
  const auto a = m_Medians.find(slower), b = m_Medians.find(faster);
  return a == m_Medians.end() || b == m_Medians.end() ? 0 : a->second / b->second;
}

bool ScalingCheck::Passes() const {
  bool passes = true;
  for (const auto& [slower, faster, most] : kLimits) {
    const double ratio = Ratio(slower, faster);
    const bool within = ratio > 0 && ratio <= most;
    passes = passes && within;
    if (ratio == 0) {
      std::printf("%s / %s: no medians; repeat the benchmarks\n", slower, faster);
    } else {
      std::printf("%s / %s = %.2f, at most %.1f: %s\n", slower, faster, ratio, most,
                  within ? "within" : "OVER");
    }
  }
  for (const auto& [slower, faster, most] : kAlsoShown) {
    if (const double ratio = Ratio(slower, faster); ratio > 0) {
      std::printf("%s / %s = %.2f\n", slower, faster, ratio);
    }
  }
  return passes;
}

}  // namespace ringfall
