#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ordered_map.h"

namespace ringfall {

// The result of an advert or another native call. The numbers are the SDK's.
enum class CallBackStatus {
  CALL_SUCCESS = 1,
  CALL_FALIED = 2,
  CALL_SURE = 3,
  CALL_CANCEL = 4,
  CALL_GO = 5,
  CALL_LOADFALIED = 6,
  CALL_ERROR = 7,
  CALL_AD_SHOW = 8,
  CALL_AD_CLICK = 9,
  CALL_AD_LOADED = 10,
  CALL_START = 11,
  CALL_UPDATE = 12,
  CALL_INVALID = 13,
  CALL_SKIPPED = 14,
  CALL_CLOSE = 15,
};

// The numbers are the SDK's.
enum class AdsType {
  AT_Banner_Top = 1,
  AT_Banner_Bottom = 2,
  AT_Interstitial = 3,
  AT_RewardVideo = 4,
  AT_Native = 5,
  AT_FullScreenVideo = 6,
  AT_SplashAd = 7,
  AT_NativeBanner = 8,
  AT_Banner_Native_Top = 9,
  AT_Interstitial_Graphic = 10,
  Cross_Card = 100,
  Cross_Folder = 101,
  Cross_Icon = 102,
  Cross_Icons = 103,
};

// Gets the advert's type or the payment's number, and the result.
using ResultCallBack = std::function<void(int, CallBackStatus)>;
using CustomCallBack = std::function<void(const std::string&)>;
using EventAttributes = engine::OrderedMap<std::string, std::string>;
// A text from the SDK, which may answer with none at all.
using SdkText = std::optional<std::string>;

}  // namespace ringfall
