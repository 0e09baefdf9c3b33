#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/platform/platform_component_base.h"
#include "foundation/time_records.h"
#include "foundation/to_text.h"

namespace ringfall {

// The game's only way to the native SDK: adverts, analytics, play-time records and queries. Reach
// it through QuonMainEntry::Platform. A failed analytics call is logged and thrown on.
class PlatformComponent : public PlatformComponentBase {
 public:
  // The place of the advert that was asked for last.
  std::string TestPlaceId;

  void ShowAd(AdsType type, const std::string& placeId, ResultCallBack callBack = {}, int px = 0,
              int py = 0) override;
  bool CheckAd(int type, const std::string& placeId) { return Platform().CheckAd(type, placeId); }

  // Sends the event `name` with its {0} and {1} filled in.
  template <class... Props>
  void OnEvent(std::string_view name, const Props&... props) {
    OnFilledEvent(name, {ToText(props)...});
  }
  void OnEventBase(std::string_view name);

  template <class Value1>
  void ParamEvent(std::string_view eventId, std::string_view key1, const Value1& value1) {
    SendParamEvent(eventId, {{std::string(key1), ToText(value1)}});
  }
  template <class Value1, class Value2>
  void ParamEvent(std::string_view eventId, std::string_view key1, const Value1& value1,
                  std::string_view key2, const Value2& value2) {
    SendParamEvent(eventId,
                   {{std::string(key1), ToText(value1)}, {std::string(key2), ToText(value2)}});
  }

  // Play-time records, in whole seconds of game time.
  void ResetRecTime(const std::string& str) { RecTimeDic.Reset(str); }
  int GetRecTime(const std::string& str) const { return RecTimeDic.Seconds(str); }
  void OnRecTimeEvent(const std::string& eventName);

  using PlatformComponentBase::CustomMethod;
  void CustomMethod(const std::string& eventName, const EventAttributes& attributes);

  bool IsopenDebug() { return CustomMethodGetBool("isopenDebug"); }

  // Messages from the SDK.
  void OnVideoAdReward(const std::string& data) override;
  void AdStatusListen(const std::string& data) override;
  void DoCustomCallBack(const std::string& data);

  void OnCreate() override;

 private:
  void OnFilledEvent(std::string_view name, const std::vector<std::string>& props);
  void SendParamEvent(std::string_view eventId, const EventAttributes& parameters);

  TimeRecords RecTimeDic;
};

}  // namespace ringfall
