#pragma once

#include <any>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/native_bridge.h"
#include "foundation/platform/platform_interface.h"

namespace ringfall {

// The SDK on a phone: each operation calls one static method of its native service class. A call
// that fails, or answers with the wrong kind of value, throws.
class JniComponent : public PlatformInterface {
 public:
  // Throws when the device has no such class.
  explicit JniComponent(std::string className);

  void InitSdk(int type) override;
  void HideLogo() override;
  void Vibrate(int time) override;
  bool IsIphoneX() override;
  SdkText GetChannel() override;
  void Login(int type) override;
  bool IsVisitor() override;
  void ShowAd(int type, const std::string& placeId, int px, int py) override;
  bool CheckAd(int type, const std::string& placeId) override;
  void CloseAd(int type) override;
  void ToPay(int payId, int payType) override;
  void ToShare(const std::string& title, const std::string& content,
               const std::string& url) override;
  SdkText GetAbTestKeyValue(const std::string& key, const std::string& defaultValue) override;
  void OnEventCount(const std::string& eventName, const std::string& paramJson) override;
  void Event(const std::string& eventId) override;
  void Event(const std::string& eventId, const std::string& label) override;
  void Event(const std::string& eventId, const EventAttributes& attributes) override;
  void Rate(int Star) override;
  bool JoinQQGroup(const std::string& key) override;
  void CopyToClipboard(const std::string& input) override;
  void DownloadApp(const std::string& url) override;
  void OnCheckHotfix() override;
  int GetVersionCode() override;
  void ExitGame() override;
  void OnLoginOut() override;
  void CustomMethod(const std::string& eventName, const std::string& param) override;
  SdkText CustomMethodByString(const std::string& eventName, const std::string& param) override;
  SdkText GetAlbumPath() override;
  bool CustomMethodGetBool(const std::string& funcName) override;

  // Numbers and texts keep their kind and a bool becomes 1 or 0. Anything else is logged and
  // gives none, and a map leaves it out.
  static std::optional<NativeValue> ToNativeObject(const std::any& value);
  static NativeValue::Map ToNativeMap(const OrderedMap<std::string, std::any>& map);
  static NativeValue::Map ToNativeMap(const EventAttributes& map);
  static NativeValue::List ToNativeList(const std::vector<std::string>& list);
  static NativeValue::Json ToNativeJson(const nlohmann::ordered_json& object);
  static nlohmann::ordered_json FromNativeJson(const NativeValue::Json& object);

 private:
  template <class... Args>
  NativeValue Call(std::string_view method, const Args&... args) const;

  // The bridge knows the service by its class name.
  std::string mAndroidObject;
};

}  // namespace ringfall
