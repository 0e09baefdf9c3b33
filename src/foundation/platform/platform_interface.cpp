#include "foundation/platform/platform_interface.h"

#include <fmt/format.h>

#include "engine/time/timer.h"
#include "foundation/quon_main_entry.h"

namespace ringfall {
namespace {

// In real time, since adverts are offered while the game stands still.
constexpr float kSimulatedAdSeconds = 0.2f;

}  // namespace

void PlatformInterface::ShowAd(int type, const std::string& placeId, int, int) {
  const std::string reply =
      fmt::format("{0}#{1}#{2}###", type, static_cast<int>(CallBackStatus::CALL_SUCCESS), placeId);
  Timer::AfterRealTime(*this, kSimulatedAdSeconds,
                       [reply] { QuonMainEntry::Platform->OnVideoAdReward(reply); });
}

}  // namespace ringfall
