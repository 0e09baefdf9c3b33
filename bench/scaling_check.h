#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace ringfall {

// Reports as the library would, and keeps the median time of each benchmark that was repeated, so
// that the heavy frame can be held to its limits: at twice the load at most 2.2 times as long as
// at one, at four times the load at most 4.6 times, and at one within twice what Box2D alone takes
// for the same bodies. Times on a busy machine say little, so this is for a run by hand on idle
// cores, with repetitions.
class ScalingCheck : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override { return m_Display->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override { m_Display->Finalize(); }
  // Prints each ratio against its limit, and returns whether all are within them.
  bool Passes() const;

 private:
  double Ratio(const std::string& slower, const std::string& faster) const;

  benchmark::BenchmarkReporter* m_Display = benchmark::CreateDefaultDisplayReporter();
  std::map<std::string, double> m_Medians;  // by name without the iterations
};

}  // namespace ringfall
