#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/host/native_bridge.h"
#include "foundation/platform/platform_component.h"

namespace ringfall {

// A native SDK that records what the game sends it. Install it in each new scene before the game
// is loaded; it must outlive that scene, which reports the play time as it quits.
class FakeSdk {
 public:
  // Succeed and Fail answer in the next frame; Hold waits for AnswerAds.
  enum class Ads { Succeed, Fail, Hold, Never };

  FakeSdk() = default;
  FakeSdk(const FakeSdk&) = delete;
  FakeSdk& operator=(const FakeSdk&) = delete;

  Ads ads = Ads::Succeed;
  bool debug = false;
  // The answer to "GetLocale": a locale's index, or empty for no preference.
  std::string locale = "0";

  // Every call in order, as in "vibrate(300)".
  std::vector<std::string> calls;
  // Analytics in order: "Round3_Pass", or with parameters GameOver/{"Lv":"12","Round":"3"}.
  std::vector<std::string> events;
  // The place of every advert that was asked for.
  std::vector<std::string> adPlaces;

  int CountCalls(std::string_view call) const { return Count(calls, call); }
  int CountEvents(std::string_view event) const { return Count(events, event); }
  bool HasHeldAds() const { return !m_Held.empty(); }

  // Answers every held advert in the next frame.
  void AnswerAds(CallBackStatus status = CallBackStatus::CALL_SUCCESS) {
    for (const Advert& advert : std::exchange(m_Held, {})) Reply(advert, status);
  }

  void Install() {
    m_Held.clear();
    On("initSdk");
    On("vibrate");
    On("isopenDebug", [this](const Arguments&) { return NativeValue{debug}; });
    On("customMethodByString", [this](const Arguments& args) {
      return Describe(args.at(0)) == "GetLocale" ? NativeValue{locale} : NativeValue{};
    });
    On("onEvent", [this](const Arguments& args) {
      events.push_back(Describe(args.at(0)));
      return NativeValue{};
    });
    On("customMethod", [this](const Arguments& args) {
      if (Describe(args.at(0)) == "ParamEvent") events.push_back(Describe(args.at(1)));
      return NativeValue{};
    });
    On("showAd", [this](const Arguments& args) {
      Show({Describe(args.at(0)), Describe(args.at(1))});
      return NativeValue{};
    });
  }

  // Adds or replaces a recorded method. Without an `answer` it returns nothing.
  void On(const std::string& name, NativeBridge::Method answer = {}) {
    NativeBridge::RegisterMethod(PlatformComponent::mClassName, name,
                                 [this, name, answer](const Arguments& args) {
                                   std::string list;
                                   for (const NativeValue& arg : args)
                                     list += (&arg == args.data() ? "" : ", ") + Describe(arg);
                                   calls.push_back(name + "(" + list + ")");
                                   return answer ? answer(args) : NativeValue{};
                                 });
  }

 private:
  using Arguments = NativeBridge::Arguments;
  struct Advert {
    std::string type, place;
  };

  static int Count(const std::vector<std::string>& list, std::string_view item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
  }

  static std::string Describe(const NativeValue& boxed) {
    if (auto* number = std::get_if<int32_t>(&boxed.value)) return std::to_string(*number);
    if (auto* text = std::get_if<std::string>(&boxed.value)) return *text;
    std::string pairs;
    for (const auto& [key, value] : std::get<NativeValue::Map>(boxed.value)) {
      pairs += "[" + key + "=" + Describe(value) + "]";
    }
    return pairs;
  }

  static void Reply(const Advert& advert, CallBackStatus status) {
    NativeBridge::PostMessage(
        "Platform", "OnVideoAdReward",
        advert.type + "#" + std::to_string(static_cast<int>(status)) + "#" + advert.place + "###");
  }

  void Show(const Advert& advert) {
    adPlaces.push_back(advert.place);
    if (ads == Ads::Succeed) Reply(advert, CallBackStatus::CALL_SUCCESS);
    if (ads == Ads::Fail) Reply(advert, CallBackStatus::CALL_FALIED);
    if (ads == Ads::Hold) m_Held.push_back(advert);
  }

  std::vector<Advert> m_Held;
};

}  // namespace ringfall
