/*
 * Keeps one set of named stopwatches for the whole program and formats seconds as a clock time.
 * These records are separate from those that PlatformComponent holds.
 */
#include "foundation/framework/time_uitl.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/restart.h"
#include "foundation/time_records.h"

namespace ringfall::UtilBase::TimeUitl {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

TimeRecords RecTimeDic;
const engine::ResetOnRestart kReset{RecTimeDic};

}  // namespace

void ResetRecTime(const std::string& str) { RecTimeDic.Reset(str); }
int GetRecTime(const std::string& str) { return RecTimeDic.Seconds(str); }

std::string IntToHMS(int time) {
  // The remainder is taken before std::abs, so even the smallest int cannot overflow. 90061 leaves
  // 3661, which gives "01:01:01".
  const int seconds = std::abs(time % kDay);
  return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute,
                     seconds % kMinute);
}

}  // namespace ringfall::UtilBase::TimeUitl
