#pragma once

#include <string>

#include "foundation/common.h"
#include "foundation/platform/platform_types.h"

namespace ringfall {

// The native SDK, one operation for each of its calls. The defaults need no SDK: actions do
// nothing and every advert succeeds a moment after it was asked for.
class PlatformInterface : public Object {
 public:
  virtual void InitSdk(int /*type*/) {}
  virtual void HideLogo() {}
  virtual void Vibrate(int /*time*/) {}
  virtual void CheckVersion() {}
  virtual bool IsIphoneX() { return false; }
  virtual SdkText GetChannel() { return ""; }
  virtual void Login(int /*type*/) {}
  virtual bool IsVisitor() { return false; }
  virtual void ShowAd(int type, const std::string& placeId, int px, int py);
  virtual bool CheckAd(int /*type*/, const std::string& /*placeId*/) { return true; }
  virtual void CloseAd(int /*type*/) {}
  virtual void ToPay(int /*payId*/, int /*payType*/) {}
  virtual void SubmitScore(int /*type*/, int /*score*/) {}
  virtual void OpenLeaderboards() {}
  virtual void ToShare(const std::string& /*title*/, const std::string& /*content*/,
                       const std::string& /*url*/) {}
  virtual SdkText GetAbTestKeyValue(const std::string& /*key*/, const std::string& defaultValue) {
    return defaultValue;
  }
  virtual void OnEventCount(const std::string& /*eventName*/, const std::string& /*paramJson*/) {}
  virtual void Event(const std::string& /*eventId*/) {}
  virtual void Event(const std::string& /*eventId*/, const std::string& /*label*/) {}
  virtual void Event(const std::string& /*eventId*/, const EventAttributes& /*attributes*/) {}
  virtual void Rate(int /*Star*/) {}
  virtual bool JoinQQGroup(const std::string& /*key*/) { return false; }
  virtual void CopyToClipboard(const std::string& /*input*/) {}
  virtual void DownloadApp(const std::string& /*url*/) {}
  virtual void OnCheckHotfix() {}
  virtual int GetVersionCode() { return 0; }
  virtual void ExitGame() {}
  virtual void OnLoginOut() {}
  virtual SdkText GetIDFVAndUA() { return ""; }
  virtual void CustomMethod(const std::string& /*eventName*/, const std::string& /*param*/) {}
  virtual SdkText CustomMethodByString(const std::string& /*eventName*/,
                                       const std::string& /*param*/) {
    return "";
  }
  virtual SdkText GetAlbumPath() { return ""; }
  virtual bool CustomMethodGetBool(const std::string& /*funcName*/) { return true; }

 protected:
  // For implementations to keep what they learn from their SDK.
  OrderedMap<std::string, ResultCallBack> mCallBacks;
  std::string mChannelName;
  std::string mDeviceId;
  int mVersionCode = 0;
};

}  // namespace ringfall
