#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "scaling_rule.h"

namespace ringfall {

// Reports as the library would, and keeps the medians of each benchmark that was repeated, so
// that the heavy frame can be held to its rule (see scaling_rule.h). Times on a busy machine say
// little, so this is for a run by hand on idle cores, with repetitions.
class ScalingCheck : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override { return m_Display->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override { m_Display->Finalize(); }
  // Prints each ratio, against its limit where it has one, and returns whether all are within.
  bool Passes() const;

 private:
  benchmark::BenchmarkReporter* m_Display = benchmark::CreateDefaultDisplayReporter();
  Medians m_Medians;
};

}  // namespace ringfall
