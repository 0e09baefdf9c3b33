/*
 * Chooses the platform implementation on first use and passes the game's requests to it. Requests
 * that are answered later store a callback under a key first; the SDK's message then arrives
 * through Listen and is matched to that key. OnCreate must have run before such messages can be
 * received. Most failures of the platform pass through to the caller, but an A/B test query falls
 * back to its default.
 */
#include "foundation/platform/platform_component_base.h"

#include <cctype>
#include <sstream>

#include "engine/host/native_bridge.h"
#include "foundation/platform/desktop_component.h"
#include "foundation/platform/device.h"
#include "foundation/platform/jni_component.h"
#include "foundation/platform/sdk_reply.h"
#include "foundation/quon_debug.h"

namespace ringfall {

PlatformInterface& PlatformComponentBase::Platform() {
  if (!mPlatform) {
    // Must run before mClassName is read, since it may change the name that decides between the
    // two implementations.
    ChangingClassName();
    if (NativeBridge::HasClass(mClassName)) {
      mPlatform = std::make_unique<JniComponent>(mClassName);
    } else {
      // DesktopDebug is copied here, so changing it after the first use of the platform has no
      // effect.
      mPlatform = std::make_unique<DesktopComponent>(DesktopDebug);
    }
  }
  return *mPlatform;
}

void PlatformComponentBase::ShowAd(AdsType type, const std::string& placeId,
                                   ResultCallBack callBack, int px, int py) {
  // Stored before the request, so that even an immediate answer finds it. A new callback replaces
  // an earlier one for the same place; an empty one leaves it alone.
  if (callBack) mCallBacks[AdKey(placeId)] = std::move(callBack);
  Platform().ShowAd(static_cast<int>(type), placeId, px, py);
}

void PlatformComponentBase::CustomMethod(const std::string& eventName,
                                         const std::string& paramJoson) {
  QuonDebug::Log("CustomMethod eventName :" + eventName + " param: " + paramJoson);
  Platform().CustomMethod(eventName, paramJoson);
}

SdkText PlatformComponentBase::CustomMethodByString(const std::string& eventName,
                                                    const std::string& paramJoson) {
  QuonDebug::Log("CustomMethodByString call eventName:" + eventName + " paramJoson: " + paramJoson);
  SdkText answer = Platform().CustomMethodByString(eventName, paramJoson);
  // Only the log shows a missing answer as an empty text; the caller still gets none.
  QuonDebug::Log("CustomMethodByString retString " + answer.value_or(""));
  return answer;
}

bool PlatformComponentBase::CustomMethodGetBool(const std::string& funcName) {
  return Platform().CustomMethodGetBool(funcName);
}

void PlatformComponentBase::AddCustomCallBack(const std::string& registerName,
                                              CustomCallBack callBack) {
  // Registering a name again replaces its callback, and an empty callback is ignored.
  if (callBack) mCustomCallBacks[registerName] = std::move(callBack);
}

void PlatformComponentBase::CustomMethodByCallBack(const std::string& eventName,
                                                   const std::string& paramJoson,
                                                   const std::string& callBackName,
                                                   CustomCallBack callBack) {
  // Registered first, because the SDK may answer while the call below is still running.
  AddCustomCallBack(callBackName, std::move(callBack));
  CustomMethod(eventName, paramJoson);
}

SdkText PlatformComponentBase::GetAbTestKeyValue(const std::string& key,
                                                 const std::string& defaultValue) {
  try {
    // Only an exception leads to the default. If the platform answers with no text, the caller
    // gets none.
    return Platform().GetAbTestKeyValue(key, defaultValue);
  } catch (const std::exception& error) {
    QuonDebug::LogError(error.what());
    return defaultValue;
  }
}

void PlatformComponentBase::Event(const std::string& eventId) { Platform().Event(eventId); }

void PlatformComponentBase::Event(const std::string& eventId, const std::string& label) {
  Platform().Event(eventId, label);
}

void PlatformComponentBase::Event(const std::string& eventId, const std::string& key,
                                  const std::string& value) {
  // The single pair is wrapped as attributes, so it takes the same way as a longer list.
  Event(eventId, EventAttributes{{key, value}});
}

void PlatformComponentBase::Event(const std::string& eventId, const EventAttributes& attributes) {
  Platform().Event(eventId, attributes);
}

void PlatformComponentBase::Login(ResultCallBack action, int type) {
  // Unlike in ShowAd, a callback already stored under "Login" stays and the new one is not taken.
  // The request is sent in both cases.
  if (action) mCallBacks.try_emplace("Login", std::move(action));
  Platform().Login(type);
}

void PlatformComponentBase::LocalUserAuthenticate(const std::function<void()>& callback) {
  const Device& device = Device::Current();
  if (device.runtime != Device::Runtime::IPhone) return;
  try {
    // The callback is captured by copy because the answer may come after this method has returned.
    // If no authenticate function was set, the call throws std::bad_function_call, which is caught
    // below.
    device.authenticate([callback](bool success) {
      if (!success) {
        Log::Info("game center Authentication failed");
      } else if (callback) {
        callback();
      }
    });
  } catch (const std::exception&) {
    Log::Info("game center Authentication error");
  }
}

bool PlatformComponentBase::IsIpad() {
  std::string firstWord;
  // Reads up to the first white space: "iPad Pro" gives "iPad", which becomes "ipad" and matches,
  // while "iPhone" does not. An empty model gives an empty word and false.
  std::istringstream(Device::Current().model) >> firstWord;
  // std::tolower is undefined for negative values, which a plain char can have, hence the cast to
  // unsigned char.
  for (char& c : firstWord) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return firstWord.starts_with("ipa");
}

void PlatformComponentBase::PaymentReturnData(const std::string& data) {
  // A reply that cannot be parsed leaves the stored callback unanswered.
  if (const auto reply = SdkReply::Parse("PaymentReturnData", data)) {
    Answer(mCallBacks, "ToPay", reply->number, reply->status);
  }
}

void PlatformComponentBase::OnCreate() {
  Listen("OnVideoAdReward", [this](const std::string& data) { OnVideoAdReward(data); });
  Listen("AdStatusListen", [this](const std::string& data) { AdStatusListen(data); });
  Listen("PaymentReturnData", [this](const std::string& data) { PaymentReturnData(data); });
  Listen("LoginData", [this](const std::string& data) { LoginData(data); });
  Listen("PlatformCallBack", [this](const std::string& data) { PlatformCallBack(data); });
}

void PlatformComponentBase::Listen(std::string message, CustomCallBack handler) {
  // Messages are addressed by the node's name as well as their own. The name is read at this
  // moment, so the node must already have its final one.
  NativeBridge::Listen(*this, GetNode().Name(), std::move(message), std::move(handler));
}

}  // namespace ringfall
