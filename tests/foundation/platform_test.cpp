/*
 * Checks the platform layer between the game and a native SDK: adverts, payments, custom
 * callbacks, analytics and the report at quit. Entry runs the game's entry without an SDK, and
 * Bridge installs a fake one first. A request stores its callback under a name and goes to the
 * SDK; the answer comes back as text through NativeBridge and is matched to the callback on a
 * later frame. The fake SDK records its calls, and the log shows what was refused.
 */
#include <nlohmann/json.hpp>
#include <optional>

#include "battle/progression/kinds.h"
#include "content/entry_content.h"
#include "engine/audio/audio.h"
#include "engine/host/application.h"
#include "engine/host/locale.h"
#include "engine/scene_test.h"
#include "engine/time/clock.h"
#include "foundation/platform/device.h"
#include "foundation/platform/jni_component.h"
#include "foundation/quon_main_entry.h"
#include "foundation/util_base.h"
#include "harness/fake_sdk.h"

namespace ringfall {
namespace {

using Lines = std::vector<std::string>;

// The entry alone in an application, as on a desktop.
class Entry : public testing::Test {
 protected:
  void Load(bool debug = false) {
    Scene::Current().Load([debug](Node& root) { AddGameEntry(root, debug); });
    QuonMainEntry::InitCustomComponents();
    Run(1);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) app->RunFrame(kFrame);
  }
  void Receive(const std::string& message, const std::string& data) {
    // The frame that follows lets the component take up the message.
    NativeBridge::PostMessage("Platform", message, data);
    Run(1);
  }
  // Notes its name and what it was told in `results`.
  ResultCallBack Note(const std::string& name) {
    return [this, name](int number, CallBackStatus status) {
      results.push_back(name + " " + ToText(number) + " " + ToText(static_cast<int>(status)));
    };
  }
  void ShowAd(const std::string& place, ResultCallBack callBack) {
    platform->ShowAd(AdsType::AT_RewardVideo, place, std::move(callBack), 0, 0);
  }

  LogWatch log;
  // The log and the SDK stand before the application so that they outlive it: its quit still
  // reports to both.
  FakeSdk sdk;
  std::optional<Application> app{ApplicationSettings{.name = "test"}};
  // A reference to the entry's own handle, so it follows a second Load.
  const Handle<PlatformComponent>& platform = QuonMainEntry::Platform;
  Lines results;
};

// The same with a native SDK.
class Bridge : public Entry {
 protected:
  Bridge() {
    sdk.ads = FakeSdk::Ads::Hold;
    // The SDK has to be in place before the entry loads, because loading already calls it.
    sdk.Install();
    Load();
  }
};

TEST_F(Entry, WithoutAnSdkAdvertsSucceedEvenWhileTimeStandsStill) {
  Load();
  Clock::SetTimeScale(0);
  ShowAd("RV_Coin", Note("coin"));
  // The answer comes after a short wait in real time, since game time is stopped. In "coin 4 1"
  // the 4 is the kind of advert and the 1 means success; a failed advert gives 2.
  Run(11);
  EXPECT_EQ(results, Lines{});
  Run(2);
  EXPECT_EQ(results, Lines{"coin 4 1"});
}

TEST_F(Entry, TheDesktopLogsOnlyInDebugModeAndSpeaksTheSystemsLanguage) {
  for (const bool debug : {true, false}) {
    app.emplace(ApplicationSettings{});
    Load(debug);
    EXPECT_EQ(Log::IsEnabled(), debug);
    // Clears what the debug pass switched on, so the second pass shows that a plain start leaves
    // the log off.
    Log::SetEnabled(false);
  }
  EXPECT_EQ(platform->CustomMethodByString("GetLocale", ""), ToText(Locale::SystemPreference()));
  EXPECT_TRUE(platform->CustomMethodGetBool("anythingElse"));
}

TEST_F(Entry, RelaysPausesAndLanguageChanges) {
  Load();
  app->SetPaused(true);
  EXPECT_TRUE(Audio::IsPaused());
  app->SetPaused(false);
  EXPECT_FALSE(Audio::IsPaused());

  int changes = 0;
  UtilBase::ActionUtil::OnLangChanged.Add(*platform, [&] { ++changes; });
  const std::string before = UtilBase::LangUtil::GetStr("ADLoadingKEY");
  // The languages used here are 0 and 1, so this picks the other one.
  Locale::Select(1 - Locale::Selected());
  EXPECT_EQ(changes, 1);
  EXPECT_NE(UtilBase::LangUtil::GetStr("ADLoadingKEY"), before);
}

TEST_F(Entry, OnlyAnIphoneSignsInAndTheModelTellsAnIpad) {
  Load();
  Device& device = Device::Current();
  bool accepted = true;
  int signIns = 0;
  device.authenticate = [&](auto report) { report(accepted); };
  // The runtime is not an iPhone yet, so nothing is asked. The next call is accepted and the last
  // one refused, which leaves one sign-in and one log line.
  platform->LocalUserAuthenticate([&] { ++signIns; });
  device.runtime = Device::Runtime::IPhone;
  platform->LocalUserAuthenticate([&] { ++signIns; });
  accepted = false;
  platform->LocalUserAuthenticate([&] { ++signIns; });
  EXPECT_EQ(signIns, 1);
  EXPECT_EQ(log.lines, Lines{"game center Authentication failed"});

  for (const auto& [model, isIpad] :
       {std::pair{" iPad7,5", true}, {"iPhone", false}, {"", false}}) {
    device.model = model;
    EXPECT_EQ(platform->IsIpad(), isIpad) << model;
  }
}

TEST_F(Bridge, StartsTheSdkOnceAndReportsGameTimeAtQuit) {
  // Bridge has already loaded an entry. This second one has to go, and its debug flag must not
  // reach the SDK.
  AddGameEntry(Scene::Current().Root(), true);
  Run(150);
  EXPECT_EQ(Scene::Current().Root().ChildCount(), 1);
  Clock::SetTimeScale(0);
  // These 120 frames add nothing to the reported time. At 60 frames a second the 150 before make
  // 2.5 seconds, sent as 2.
  Run(120);
  EXPECT_EQ(platform->GetRecTime("Other"), 0);
  EXPECT_EQ(log.TakeErrors(), Lines{"没有这个Key == Other"});
  app.reset();
  EXPECT_EQ(sdk.calls, (Lines{"initSdk(0)", "isopenDebug()",
                              R"(customMethod(APPTimeEvent, {"APPTimeEvent":"2"}))"}));
}

TEST_F(Bridge, APlaceAnswersItsLatestCallbackOnce) {
  ShowAd("RV_Revive", Note("replaced"));
  ShowAd("RV_Revive", Note("revive"));
  // A null callback does not displace the one that waits.
  ShowAd("RV_Revive", nullptr);
  ShowAd("RV_Coin", Note("coin"));
  // The fields are kind, status and place. No callback waits for this place, so the message has no
  // effect, and the trailing marks are ignored.
  Receive("OnVideoAdReward", "3#1#In_BackHome###");
  Receive("OnVideoAdReward", "4#2#RV_Coin");
  // The fake answers the held adverts, coin included, but that callback was already used up by the
  // message above.
  sdk.AnswerAds();
  Run(1);
  EXPECT_EQ(results, (Lines{"coin 4 2", "revive 4 1"}));
  EXPECT_EQ(sdk.calls.back(), "showAd(4, RV_Coin, 0, 0)");
}

TEST_F(Bridge, ACallbackMayAskForTheSameAdvertAgain) {
  sdk.ads = FakeSdk::Ads::Fail;
  // The callback must be taken out of the store before it runs. Removed afterwards, the retry it
  // has just stored under the same name would go with it.
  ShowAd("RV_Coin", [this](int, CallBackStatus) { ShowAd("RV_Coin", Note("retry")); });
  Run(2);
  EXPECT_EQ(results, Lines{"retry 4 2"});
}

TEST_F(Bridge, MalformedMessagesAreDroppedAndLeaveCallbacksWaiting) {
  ShowAd("RV_Coin", Note("coin"));
  // The texts lack fields, hold a letter in a number, overflow an int, or are JSON without a
  // usable callback name.
  const std::pair<const char*, Lines> cases[] = {
      {"OnVideoAdReward", {"", "4#1", "x#1#RV_Coin", "4#1x#RV_Coin", "4#99999999999#RV_Coin"}},
      {"AdStatusListen", {"4", "4#"}},
      {"PaymentReturnData", {"", "a#b"}},
      {"DoCustomCallBack", {"{", "[1]", "{}", R"({"callBackName":null})"}},
  };
  for (const auto& [message, texts] : cases) {
    for (const std::string& text : texts) {
      Receive(message, text);
      EXPECT_EQ(log.TakeErrors(), Lines{message + (" dropped a malformed message: " + text)});
    }
  }
  Receive("AdStatusListen", "4#10");
  // The callback is still there after the malformed answers for its own place.
  Receive("OnVideoAdReward", "4#1#RV_Coin###");
  EXPECT_EQ(results, Lines{"coin 4 1"});
}

TEST_F(Bridge, APaymentAnswersItsCallbackOnce) {
  struct Shop : PlatformComponentBase {
    void ToPay(int, int, const ResultCallBack& callBack) override {
      // PaymentReturnData looks for its callback under this name, so a platform's own ToPay has to
      // store it there.
      mCallBacks["ToPay"] = callBack;
    }
  } shop;
  shop.ToPay(7, 0, Note("pay"));
  shop.PaymentReturnData("7#4");
  shop.PaymentReturnData("7#1");
  EXPECT_EQ(results, Lines{"pay 7 4"});
}

TEST_F(Bridge, ACustomCallbackGetsTheWholeMessageOnce) {
  const std::string message = R"({"callBackName":"done","n":1})";
  platform->CustomMethodByCallBack("ask", "{}", "done",
                                   [this](const std::string& data) { results.push_back(data); });
  platform->AddCustomCallBack("done", nullptr);
  Receive("DoCustomCallBack", message);
  Receive("DoCustomCallBack", message);
  EXPECT_EQ(results, Lines{message});
  EXPECT_EQ(sdk.calls.back(), "customMethod(ask, {})");
}

TEST_F(Bridge, AnalyticsFormatTheirValuesInOrder) {
  platform->OnEvent("Round{0}_Pass", 3);
  platform->OnEvent("{1}_{0}", "a", 4.5f);
  platform->ParamEvent("Up", "Skill", PlayerAtrbType::MaxHP, "Level", 12);
  platform->ParamEvent("Say", "Text", "\"");
  platform->Event("Id", "key", "value");
  // Parameters go out as JSON in the order given, with numbers as text, enumerators by name and
  // quotes escaped.
  EXPECT_EQ(sdk.events, (Lines{"Round3_Pass", "4.5_a", R"(Up/{"Skill":"MaxHP","Level":"12"})",
                               R"(Say/{"Text":"\""})", "Id"}));
  EXPECT_EQ(sdk.calls.back(), "onEvent(Id, [key=value])");
}

TEST_F(Bridge, NativeFailuresReachTheCallerButForATestKey) {
  for (const char* method : {"onEvent", "customMethod", "getAbTestKeyValue"}) {
    sdk.On(method, [](const auto&) -> NativeValue { throw std::runtime_error("down"); });
  }
  EXPECT_THROW(platform->OnEvent("Event"), std::runtime_error);
  EXPECT_THROW(platform->ParamEvent("Event", "Lv", 1), std::runtime_error);
  EXPECT_EQ(platform->GetAbTestKeyValue("key", "fallback"), "fallback");
  // The two events and the test key have each logged their failure by now, though only the events
  // threw it.
  EXPECT_EQ(std::ranges::count(log.lines, "[QU] down"), 3);
  EXPECT_THROW(platform->HideLogo(), std::runtime_error);
  EXPECT_THROW(JniComponent("no.such.Class"), std::runtime_error);
  EXPECT_EQ(platform->CustomMethodByString("Unknown", ""), std::nullopt);

  // The game time report at quit goes through customMethod, which still throws.
  app.reset();
  EXPECT_EQ(log.TakeErrors(), Lines{"down"}) << "a failed report must not stop the quit";
}

TEST_F(Bridge, TheVersionCodeIsAskedUntilItIsKnown) {
  int next = 0;
  sdk.On("getVersionCode", [&](const auto&) { return NativeValue{next++}; });
  // The fake would answer 0, 1 and 2. Zero counts as not known and is asked again, while 1 is
  // kept, so the 2 is not fetched.
  for (const int expected : {0, 1, 1}) EXPECT_EQ(platform->GetVersionCode(), expected);
}

TEST_F(Bridge, ConversionsDropWhatCannotBeBoxed) {
  const NativeValue::Map map = JniComponent::ToNativeMap(
      OrderedMap<std::string, std::any>{{"flag", true}, {"letter", 'c'}, {"big", int64_t{5}}});
  ASSERT_EQ(map.size(), 2u);
  // A bool is boxed as the int 1. The letter has been dropped, which moves the last entry to index
  // 1.
  EXPECT_EQ(std::get<int32_t>(map[0].second.value), 1);
  EXPECT_EQ(std::get<int64_t>(map[1].second.value), 5);
  EXPECT_EQ(log.lines, Lines{"不支持加入char类型,此kv对被丢弃"});

  // "b" stands before "a", so a conversion that sorted its keys would fail here.
  const NativeValue::Json json{R"({"b":1,"a":[2]})"};
  EXPECT_EQ(JniComponent::ToNativeJson(JniComponent::FromNativeJson(json)).text, json.text);
}

}  // namespace
}  // namespace ringfall
