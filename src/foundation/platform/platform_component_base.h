#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/common.h"
#include "foundation/platform/platform_interface.h"

namespace ringfall {

// Forwards the game's calls to the native SDK, and keeps the callbacks that wait for its answers.
// The answers arrive as named messages addressed to this component's node.
class PlatformComponentBase : public Component {
 public:
  // The SDK's native service class. A device without it gets the desktop stand-in.
  static inline std::string mClassName = "game.ringfall.sdk.Service";

  // What the desktop stand-in answers to "isopenDebug". Set it before the first call.
  bool DesktopDebug = false;

  // Made on first use.
  PlatformInterface& Platform();
  // Runs once just before that.
  virtual void ChangingClassName() {}

  void InitSdk(int type) { Platform().InitSdk(type); }
  virtual void Vibrate(int time) { Platform().Vibrate(time); }
  virtual void EnterForeground() {}

  // A place has one waiting callback: asking again before the reply replaces it.
  virtual void ShowAd(AdsType type, const std::string& placeId, ResultCallBack callBack = {},
                      int px = 0, int py = 0);
  virtual void CloseAd(AdsType type) { Platform().CloseAd(static_cast<int>(type)); }

  void CustomMethod(const std::string& eventName, const std::string& paramJoson);
  SdkText CustomMethodByString(const std::string& eventName, const std::string& paramJoson);
  bool CustomMethodGetBool(const std::string& funcName);
  void AddCustomCallBack(const std::string& registerName, CustomCallBack callBack);
  void CustomMethodByCallBack(const std::string& eventName, const std::string& paramJoson,
                              const std::string& callBackName, CustomCallBack callBack);
  // Gives the default when the SDK fails.
  SdkText GetAbTestKeyValue(const std::string& key, const std::string& defaultValue);

  void Event(const std::string& eventId);
  void Event(const std::string& eventId, const std::string& label);
  void Event(const std::string& eventId, const std::string& key, const std::string& value);
  void Event(const std::string& eventId, const EventAttributes& attributes);

  void Login(ResultCallBack action, int type);
  // Signs in to the system's game service, which only an iPhone has.
  virtual void LocalUserAuthenticate(const std::function<void()>& callback);
  static bool IsIpad();

  // This game has no leaderboards and sells nothing.
  virtual void SubmitScore(int /*type*/, int /*score*/) {}
  virtual void OpenLeaderBoards() {}
  virtual void GetMyScore() {}
  virtual void ToPay(int /*payId*/, int /*payType*/, const ResultCallBack& /*callBack*/) {}

  void HideLogo() { Platform().HideLogo(); }
  bool IsIphoneX() { return Platform().IsIphoneX(); }
  void CheckVersion() { Platform().CheckVersion(); }
  SdkText GetChannel() { return Platform().GetChannel(); }
  bool IsVisitor() { return Platform().IsVisitor(); }
  void ToShare(const std::string& title, const std::string& content, const std::string& url) {
    Platform().ToShare(title, content, url);
  }
  bool JoinQQGroup(const std::string& key) { return Platform().JoinQQGroup(key); }
  void Rate(int Star) { Platform().Rate(Star); }
  void CopyToClipboard(const std::string& input) { Platform().CopyToClipboard(input); }
  void DownloadApp(const std::string& url) { Platform().DownloadApp(url); }
  int GetVersionCode() { return Platform().GetVersionCode(); }
  void ExitGame() { Platform().ExitGame(); }
  void OnLoginOut() { Platform().OnLoginOut(); }
  SdkText GetIDFVAndUA() { return Platform().GetIDFVAndUA(); }

  // Messages from the SDK. A malformed one is dropped with an error.
  virtual void AdStatusListen(const std::string& /*data*/) {}
  virtual void OnVideoAdReward(const std::string& /*data*/) {}
  virtual void PaymentReturnData(const std::string& data);
  virtual void LoginData(const std::string& /*data*/) {}
  void PlatformCallBack(const std::string& /*param*/) {}

  void OnCreate() override;

 protected:
  void Listen(std::string message, CustomCallBack handler);
  static std::string AdKey(const std::string& placeId) { return "AD_" + placeId; }

  // Runs and forgets the callback under `key`, if any. It leaves the table first, so that it may
  // register its own successor.
  template <class Table, class... Args>
  static void Answer(Table& table, const std::string& key, const Args&... args) {
    if (auto entry = table.extract(key)) entry.mapped()(args...);
  }

  std::map<std::string, ResultCallBack> mCallBacks;
  std::map<std::string, CustomCallBack> mCustomCallBacks;
  bool mIsShowingAd = false;

 private:
  std::unique_ptr<PlatformInterface> mPlatform;
};

}  // namespace ringfall
