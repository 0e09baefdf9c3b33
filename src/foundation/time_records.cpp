/*
 * Keeps the whole second at which each name was last reset and subtracts it from the current one.
 */
#include "foundation/time_records.h"

#include "engine/time/clock.h"
#include "foundation/common.h"

namespace ringfall {
namespace {

// Both ends are cut before subtracting, so a start at 1.9 read at 2.1 gives 1.
int WholeSecondsNow() { return static_cast<int>(Clock::Now()); }

}  // namespace

void TimeRecords::Reset(const std::string& name) { m_Starts[name] = WholeSecondsNow(); }

int TimeRecords::Seconds(const std::string& name) const {
  const auto start = m_Starts.find(name);
  if (start != m_Starts.end()) return WholeSecondsNow() - start->second;
  Log::Error("没有这个Key == " + name);
  return 0;
}

}  // namespace ringfall
