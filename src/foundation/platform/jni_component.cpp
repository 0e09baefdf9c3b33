/*
 * Forwards each platform operation to a static method of one native class, by name. Call boxes the
 * arguments into NativeValue and passes them to the bridge; As and AsText unbox the answer and
 * check its kind. The static converters at the end turn maps, lists and JSON into native values
 * and JSON back again. Apart from the class name, the version code is the only thing kept between
 * calls.
 */
#include "foundation/platform/jni_component.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/type_name.h"
#include "foundation/quon_debug.h"

namespace ringfall {
namespace {

// Demands exactly the kind T, without conversion: an int answer to a bool question throws, and so
// does an empty answer.
template <class T>
T As(const NativeValue& answer) {
  if (const T* value = std::get_if<T>(&answer.value)) return *value;
  throw std::runtime_error("the SDK answered with the wrong kind of value");
}

// Here an empty answer is valid and means no text. It stays distinct from an empty string, and any
// other kind still throws.
SdkText AsText(const NativeValue& answer) {
  if (std::holds_alternative<std::monostate>(answer.value)) return std::nullopt;
  return As<std::string>(answer);
}

}  // namespace

JniComponent::JniComponent(std::string className) : mAndroidObject(std::move(className)) {
  // Checked at once, so that a wrong class name shows up here and not at the first operation.
  if (!NativeBridge::HasClass(mAndroidObject)) {
    throw std::runtime_error("there is no native class " + mAndroidObject);
  }
}

template <class... Args>
NativeValue JniComponent::Call(std::string_view method, const Args&... args) const {
  // Each argument becomes one NativeValue of its own type, in the order given. The method names
  // passed in must match the native class letter for letter, including those that start with a
  // capital.
  return NativeBridge::CallStatic(mAndroidObject, method, {NativeValue{args}...});
}

void JniComponent::InitSdk(int type) { Call("initSdk", type); }
void JniComponent::HideLogo() { Call("hideLogo"); }
void JniComponent::Vibrate(int time) { Call("vibrate", time); }
bool JniComponent::IsIphoneX() { return As<bool>(Call("isIphoneX")); }
SdkText JniComponent::GetChannel() { return AsText(Call("getChannel")); }
void JniComponent::Login(int type) { Call("onLogin", type); }
bool JniComponent::IsVisitor() { return As<bool>(Call("isVisitor")); }

void JniComponent::ShowAd(int type, const std::string& placeId, int px, int py) {
  Call("showAd", type, placeId, px, py);
}

bool JniComponent::CheckAd(int type, const std::string& placeId) {
  return As<bool>(Call("checkAd", type, placeId));
}

void JniComponent::CloseAd(int type) { Call("closeAd", type); }
void JniComponent::ToPay(int payId, int payType) { Call("toPay", payId, payType); }

void JniComponent::ToShare(const std::string& title, const std::string& content,
                           const std::string& url) {
  Call("toShare", title, content, url);
}

SdkText JniComponent::GetAbTestKeyValue(const std::string& key, const std::string& defaultValue) {
  return AsText(Call("getAbTestKeyValue", key, defaultValue));
}

void JniComponent::OnEventCount(const std::string& eventName, const std::string& paramJson) {
  Call("onEventCount", eventName, paramJson);
}

void JniComponent::Event(const std::string& eventId) { Call("onEvent", eventId); }

void JniComponent::Event(const std::string& eventId, const std::string& label) {
  Call("onEvent", eventId, label);
}

void JniComponent::Event(const std::string& eventId, const EventAttributes& attributes) {
  // All three Event forms call "onEvent" and differ only in their arguments. The attributes go
  // over as a native map, not as JSON text.
  Call("onEvent", eventId, ToNativeMap(attributes));
}

void JniComponent::Rate(int Star) { Call("rate", Star); }

bool JniComponent::JoinQQGroup(const std::string& key) {
  QuonDebug::Log("一键加qq群");
  return As<bool>(Call("joinQQGroup", key));
}

void JniComponent::CopyToClipboard(const std::string& input) { Call("copyTextToClipboard", input); }
void JniComponent::DownloadApp(const std::string& url) { Call("downloadApp", url); }
void JniComponent::OnCheckHotfix() { Call("OnCheckHotfix"); }

int JniComponent::GetVersionCode() {
  // Asked for once and then kept. Zero stands for "not yet known", so an answer of 0 is asked for
  // again next time.
  if (mVersionCode == 0) mVersionCode = As<int32_t>(Call("getVersionCode"));
  return mVersionCode;
}

void JniComponent::ExitGame() { Call("exitGame", 0); }
void JniComponent::OnLoginOut() { Call("OnLoginOut"); }

void JniComponent::CustomMethod(const std::string& eventName, const std::string& param) {
  Call("customMethod", eventName, param);
}

SdkText JniComponent::CustomMethodByString(const std::string& eventName, const std::string& param) {
  return AsText(Call("customMethodByString", eventName, param));
}

SdkText JniComponent::GetAlbumPath() { return AsText(Call("getAlbumPath")); }

// The given name is itself the native method to call, without arguments, whereas
// CustomMethodByString passes its event name to one fixed method.
bool JniComponent::CustomMethodGetBool(const std::string& funcName) {
  return As<bool>(Call(funcName));
}

// any_cast matches the exact stored type and never converts, so a short or an unsigned int is
// dropped although it would fit. An empty value is dropped as well.
std::optional<NativeValue> JniComponent::ToNativeObject(const std::any& value) {
  if (auto* number = std::any_cast<int32_t>(&value)) return NativeValue{*number};
  if (auto* number = std::any_cast<int64_t>(&value)) return NativeValue{*number};
  if (auto* number = std::any_cast<float>(&value)) return NativeValue{*number};
  if (auto* number = std::any_cast<double>(&value)) return NativeValue{*number};
  if (auto* text = std::any_cast<std::string>(&value)) return NativeValue{*text};
  // A string literal is stored in std::any as a pointer, not as std::string, so it needs its own
  // case.
  if (auto* text = std::any_cast<const char*>(&value)) return NativeValue{std::string(*text)};
  if (auto* flag = std::any_cast<bool>(&value)) return NativeValue{*flag ? 1 : 0};
  Log::Info("不支持加入" + TypeName(value.type()) + "类型,此kv对被丢弃");
  return std::nullopt;
}

NativeValue::Map JniComponent::ToNativeMap(const OrderedMap<std::string, std::any>& map) {
  NativeValue::Map native;
  for (const auto& [key, value] : map) {
    // A value that cannot be converted costs only its own entry; the others keep their order.
    if (auto boxed = ToNativeObject(value)) native.emplace_back(key, std::move(*boxed));
  }
  return native;
}

NativeValue::Map JniComponent::ToNativeMap(const EventAttributes& map) {
  NativeValue::Map native;
  for (const auto& [key, value] : map) native.emplace_back(key, NativeValue{value});
  return native;
}

NativeValue::List JniComponent::ToNativeList(const std::vector<std::string>& list) {
  NativeValue::List native;
  for (const std::string& text : list) native.push_back(NativeValue{text});
  return native;
}

// The JSON travels as text. Text that is not valid UTF-8 makes dump throw.
NativeValue::Json JniComponent::ToNativeJson(const nlohmann::ordered_json& object) {
  return {object.dump()};
}

nlohmann::ordered_json JniComponent::FromNativeJson(const NativeValue::Json& object) {
  // Malformed text throws nlohmann's parse_error. The ordered type keeps the members in the order
  // of the text.
  return nlohmann::ordered_json::parse(object.text);
}

}  // namespace ringfall
