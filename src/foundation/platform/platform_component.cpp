/*
 * Builds the game's events and adverts on top of the base class and routes the SDK's answers to
 * stored callbacks. Events with parameters are packed as JSON and sent through CustomMethod; plain
 * ones go through Event. Answers arrive as text in the handlers registered by OnCreate, which take
 * a key from the text and use it to find the callback.
 */
#include "foundation/platform/platform_component.h"

#include <nlohmann/json.hpp>

#include "engine/host/locale.h"
#include "foundation/platform/sdk_reply.h"
#include "foundation/quon_debug.h"

namespace ringfall {
namespace {

std::string ToJson(const EventAttributes& attributes) {
  // Starting from an explicit object makes an empty list "{}" and not "null".
  auto object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : attributes) object[key] = value;
  return object.dump();
}

template <class Call>
void LoggingFailure(Call call) {
  try {
    call();
  } catch (const std::exception& error) {
    QuonDebug::LogError(error.what());
    throw;
  }
}

}  // namespace

void PlatformComponent::ShowAd(AdsType type, const std::string& placeId, ResultCallBack callBack,
                               int px, int py) {
  // Set before the request, so it names the place even when the call throws.
  TestPlaceId = placeId;
  PlatformComponentBase::ShowAd(type, placeId, std::move(callBack), px, py);
}

void PlatformComponent::OnFilledEvent(std::string_view name,
                                      const std::vector<std::string>& props) {
  // Without values the name is sent as it is, so braces in it are left alone.
  OnEventBase(props.empty() ? std::string(name) : Locale::Fill(name, props));
}

void PlatformComponent::OnEventBase(std::string_view name) {
  const std::string eventId(name);
  QuonDebug::Log("发这个==" + eventId);
  LoggingFailure([&] { Event(eventId); });
}

void PlatformComponent::SendParamEvent(std::string_view eventId,
                                       const EventAttributes& parameters) {
  LoggingFailure(
      [&] { CustomMethod("ParamEvent", std::string(eventId) + "/" + ToJson(parameters)); });
}

void PlatformComponent::OnRecTimeEvent(const std::string& eventName) {
  // One name serves as event, record and JSON key: 75 seconds on "battle" are sent as
  // {"battle":"75"}.
  CustomMethod(eventName, EventAttributes{{eventName, ToText(GetRecTime(eventName))}});
}

void PlatformComponent::CustomMethod(const std::string& eventName,
                                     const EventAttributes& attributes) {
  const std::string message = ToJson(attributes);
  Log::Info(message);
  Platform().CustomMethod(eventName, message);
}

void PlatformComponent::OnVideoAdReward(const std::string& data) {
  const auto reply = SdkReply::Parse("OnVideoAdReward", data, 1);
  if (!reply) return;
  // Cleared before the callback runs, so the callback already sees that no advert is showing.
  mIsShowingAd = false;
  Answer(mCallBacks, AdKey(reply->extras.front()), reply->number, reply->status);
}

void PlatformComponent::AdStatusListen(const std::string& data) {
  // The game has no use for an advert's progress, but a malformed report is worth its error.
  SdkReply::Parse("AdStatusListen", data);
}

void PlatformComponent::DoCustomCallBack(const std::string& data) {
  const auto message = nlohmann::json::parse(data, nullptr, /*allow_exceptions=*/false);
  // Text that fails to parse gives a discarded value, and find returns end() for anything that is
  // not an object, so this one test covers both.
  const auto member = message.find("callBackName");
  if (member == message.end() || !member->is_string()) {
    Log::Error("DoCustomCallBack dropped a malformed message: " + data);
    return;
  }
  const std::string name = member->get<std::string>();
  QuonDebug::Log("DoCustomCallBack callBackName " + name + " data  " + data);
  // The callback gets the whole message, not just a part of it.
  Answer(mCustomCallBacks, name, data);
}

void PlatformComponent::OnCreate() {
  // The base registers the other messages. Its handlers call virtual methods, so the overrides in
  // this class receive them.
  PlatformComponentBase::OnCreate();
  Listen("DoCustomCallBack", [this](const std::string& data) { DoCustomCallBack(data); });
}

}  // namespace ringfall
