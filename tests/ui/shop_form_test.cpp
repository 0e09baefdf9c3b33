/*
 * Plays the skill shop through taps and keys and checks coins, level thresholds, adverts, sound
 * and layout. A purchase runs in stages: the buy button opens a box, a yes starts the effect, and
 * coins and threshold change when the effect ends. With too few coins the yes asks for an advert
 * instead. Saves outlive a launch, so tests that loop over purchases reset the profile and store
 * it before the next case. The first skill starts at {4, 7, 10}, and its first step costs 10.
 */
#include "ui/forms/shop_form.h"

#include <nlohmann/json.hpp>

#include "battle/progression/saves.h"
#include "engine/host/locale.h"
#include "engine/host/prefs.h"
#include "foundation/audio/sound_mgr.h"
#include "ui/menu_test.h"
#include "ui/widgets/upgrade_panel.h"

namespace ringfall {
namespace {

class ShopFormTest : public MenuTest {
 protected:
  static ShopForm& Shop() { return *UIMgr::ShopForm; }
  static UpgradePanel& Panel(int index = 0) { return *Shop().m_Panels.at(index); }
  // Reads the player's data and not the panel's labels. The same index picks panel and skill, so
  // both lists must keep one order.
  static SkillThresholds Thresholds(int index = 0) {
    return PlayerServers::Init().GetPlayerAtrbIntensify(GameMgr::UpgradeableSkills.at(index));
  }
  static float MainVolume() { return Audio::BusVolume(SoundMgr::MasterBus); }
  static int Dots() {
    return std::ranges::count_if(Shop().m_Panels, [](auto& p) { return Shown(p->m_RedDot); });
  }

  void Settle() { RunSeconds(0.4f); }
  void EnterShop() {
    Press(Home().BtnIntensify);
    Settle();
  }
  void EnterWithCoins(int coins) {
    LaunchWithCoins(coins);
    EnterShop();
  }
  // Gives up after 2 seconds. A failed ASSERT leaves only this helper, so the calling test still
  // runs on.
  void AwaitEffect() {
    ASSERT_TRUE(RunUntil([] { return !Shown(Shop().m_UpAnim); }, 2));
  }
  // Needs the coins for the selected step: with too few, the same yes asks for an advert and buys
  // nothing.
  void Buy(int index = 0) {
    Press(Panel(index).m_GetBetterBtn);
    Answer(true);
    AwaitEffect();
  }
};

TEST_F(ShopFormTest, TheExactPriceBuysAStepWhenTheEffectEndsAndItIsKept) {
  EnterWithCoins(10);
  Shot("shop");
  Press(Panel().m_GetBetterBtn);
  EXPECT_EQ(MsgChackBox::init->titleText->GetText(), "Unlock it sooner, at level 3?");
  Answer(true);
  EXPECT_EQ(Shop().m_AnimTxt->GetText(), "4");
  RunSeconds(1);
  EXPECT_EQ(Shop().m_AnimTxt->GetText(), "3");
  EXPECT_EQ(MainVolume(), 0);
  EXPECT_EQ(Profile().CoinNum, 10);

  AwaitEffect();
  EXPECT_EQ(MainVolume(), 1);
  EXPECT_EQ(Counter(), "0");
  // A level is 66 units wide, so a toggle at level 3 stands at 198.
  EXPECT_EQ(Panel().m_SkTogs[0]->GetNode().Get<UiRect>().AnchoredPosition().x, 3 * 66);
  EXPECT_FALSE(Shown(Panel().m_GetBetterBtn));
  EXPECT_EQ(sdk.events.back(), R"(UpgradeSkill_Seccus/{"Skill":"MaxHP","Level":"3"})");
  Launch();
  EXPECT_EQ(Thresholds(), (SkillThresholds{3, 7, 10}));
  EXPECT_EQ(Profile().CoinNum, 0);
}

TEST_F(ShopFormTest, BuyingBeforeTheTextsFollowASelectionGoesByTheNewLevel) {
  // Here `level` is the index of a toggle, not a player's level. Step 1 costs 30: 60 coins leave
  // 30, and 7 becomes 6. With 10 coins the box offers an advert, which fails, so nothing changes.
  // Step 2 opens no box even with 60 coins.
  const struct {
    int coins, level, coinsAfter;
    SkillThresholds after;
  } cases[] = {{60, 1, 30, {4, 6, 10}}, {10, 1, 10, {4, 7, 10}}, {60, 2, 60, {4, 7, 10}}};
  sdk.ads = FakeSdk::Ads::Fail;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins, level " << c.level);
    EnterWithCoins(c.coins);
    Press(Panel().m_SkTogs[c.level]);
    // The label must still show the price of step 0 here. Had the texts caught up already, the
    // press below would not test the gap between selection and label.
    ASSERT_EQ(Panel().m_CoinNum->GetText(), "10");
    Press(Panel().m_GetBetterBtn);
    EXPECT_EQ(MsgChackBox::IsShown(), c.level != 2);
    if (MsgChackBox::IsShown()) Answer(true);
    RunSeconds(2);
    EXPECT_EQ(Profile().CoinNum, c.coinsAfter);
    EXPECT_EQ(Thresholds(), c.after);
    Profile().InitData();
    PlayerServers::Init().SaveData();
  }
}

TEST_F(ShopFormTest, TakesNoInputDuringTheEffectNotEvenFromAFingerDownBefore) {
  EnterWithCoins(100);
  const Vec2 back = Shop().m_BackBtn->KeyPressPoint();
  FingerDown(1, back);
  Press(Panel().m_GetBetterBtn);
  Answer(true);
  // This finger went down before the effect and lifts during it, which would otherwise complete a
  // tap on the back button.
  FingerUp(1, back);
  Press(Panel().m_SkTogs[1]);
  Press(Panel().m_GetBetterBtn);
  Press(&Panel(1));
  Press(Shop().m_BackBtn);
  PressKey(KeyName::Escape);
  EXPECT_TRUE(Shop().IsOpen() && Panel().IsOn() && Panel().m_SkTogs[0]->IsOn());
  EXPECT_FALSE(MsgChackBox::IsShown());
  AwaitEffect();
  EXPECT_EQ(Profile().CoinNum, 90);
  EXPECT_EQ(Thresholds(), (SkillThresholds{3, 7, 10}));
  EXPECT_EQ(MainVolume(), 1);
}

// The coins were tested when the player said yes, and nothing in the game spends them during the
// effect; so at its end the step is bought at its price without a second look. Only a direct
// change of the coins can show that. They never go below nothing, which no profile may hold.
TEST_F(ShopFormTest, AConfirmedPurchaseIsPaidAtTheEffectsEndWithoutASecondTest) {
  // At a price of 10, 30 coins leave 20, while 9 would leave -1 and are held at 0.
  for (const auto& [coinsThen, coinsAfter] : {std::pair{30, 20}, {9, 0}}) {
    SCOPED_TRACE(coinsThen);
    EnterWithCoins(10);
    Press(Panel().m_GetBetterBtn);
    Answer(true);
    PlayerServers::Init().SetCoin(coinsThen);
    AwaitEffect();
    EXPECT_EQ(Profile().CoinNum, coinsAfter);
    EXPECT_EQ(Thresholds(), (SkillThresholds{3, 7, 10}));
    EXPECT_EQ(Counter(), std::to_string(coinsAfter));
    Profile().InitData();
    PlayerServers::Init().SaveData();
  }
}

// A crash between two writes would take the coins and give nothing for them.
TEST_F(ShopFormTest, APurchaseReachesTheDiskInOneWrite) {
  EnterWithCoins(10);
  std::vector<std::string> writes;
  // Set only after the shop is entered, so that writes made while launching are not counted.
  Saves::Watch([&](std::string_view key) { writes.emplace_back(key); });
  Buy();
  // The callback refers to the local `writes`, so it has to be removed before the test returns.
  Saves::Watch({});
  EXPECT_EQ(writes, std::vector<std::string>{Const::PlayerSaveData});
  const auto stored = nlohmann::json::parse(Prefs::Read(Const::PlayerSaveData).value_or("{}"));
  EXPECT_EQ(stored["CoinNum"], 0);
  EXPECT_EQ(stored["PlayerAtrbIntensify"]["MaxHP"], nlohmann::json::parse("[3,7,10]"));
}

TEST_F(ShopFormTest, TooFewCoinsOfferAnAdvertUntilOneSucceeds) {
  EnterWithCoins(9);
  Press(Panel().m_GetBetterBtn);
  sdk.ads = FakeSdk::Ads::Fail;
  Answer(true);
  Settle();
  EXPECT_TRUE(MsgPop::instans);
  sdk.ads = FakeSdk::Ads::Succeed;
  // The failed advert left the box open, so a second yes works without another press of the buy
  // button.
  Answer(true);
  Settle();
  EXPECT_FALSE(MsgChackBox::IsShown());
  // The counter lags behind the reward: it still reads 9 after Settle() and shows 109 once a
  // further 1.2 seconds have passed.
  EXPECT_EQ(Counter(), "9");
  RunSeconds(1.2f);
  EXPECT_EQ(Counter(), "109");
}

// What a purchase left behind.
struct Outcome {
  int coins;
  SkillThresholds thresholds;
  size_t adverts;
  bool boxOpen;
  bool operator==(const Outcome&) const = default;
  friend void PrintTo(const Outcome& o, std::ostream* out) {
    *out << o.coins << " coins, thresholds " << testing::PrintToString(o.thresholds) << ", "
         << o.adverts << " adverts, box " << (o.boxOpen ? "open" : "closed");
  }
};

// Enter on either box of the buy button is one tap on yes, however long it is held and however
// often the key repeats: one purchase when the coins suffice, one advert when they do not.
TEST_F(ShopFormTest, EnterOnTheShopsBoxesDoesWhatATapOnYesDoes) {
  const struct {
    int coins;
    FakeSdk::Ads ads;
    Outcome expected;
  } cases[] = {{10, FakeSdk::Ads::Succeed, {0, {3, 7, 10}, 0, false}},
               {9, FakeSdk::Ads::Fail, {9, {4, 7, 10}, 1, true}},
               {9, FakeSdk::Ads::Succeed, {109, {4, 7, 10}, 1, false}}};
  for (const auto& c : cases) {
    for (const bool byKey : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.coins << " coins, " << (byKey ? "Enter" : "tap"));
      EnterWithCoins(c.coins);
      sdk.ads = c.ads;
      sdk.adPlaces.clear();
      Press(Panel().m_GetBetterBtn);
      if (byKey) {
        for (int repeat = 0; repeat < 6; ++repeat) {
          // Six downs without an up make one key held for 3 seconds. After a failed advert the box
          // stays open, so a repeat taken as a new yes would raise the advert count above 1.
          KeyDown(KeyName::Enter);
          RunSeconds(0.5f);
        }
        KeyUp(KeyName::Enter);
      } else {
        Answer(true);
      }
      RunSeconds(3);
      const Outcome outcome{Profile().CoinNum, Thresholds(), sdk.adPlaces.size(),
                            MsgChackBox::IsShown()};
      EXPECT_EQ(outcome, c.expected);
      Profile().InitData();
      PlayerServers::Init().SaveData();
    }
  }
}

TEST_F(ShopFormTest, ACoinAdvertThatAnswersLateLeavesAnotherOfferOpen) {
  EnterWithCoins(0);
  sdk.ads = FakeSdk::Ads::Hold;
  Press(Panel().m_GetBetterBtn);
  Answer(true);
  Answer(false);
  PressKey(KeyName::Escape);
  Press(Home().BtnStart);
  // The first box was refused while its advert was still pending, and the player has since left
  // the shop and started a round. The late answer must pay its 100 coins without closing this
  // unrelated box.
  MsgChackBox::ShowAddSkillPoint({}, {});
  sdk.AnswerAds();
  RunSeconds(2);
  EXPECT_EQ(Profile().CoinNum, 100);
  EXPECT_TRUE(MsgChackBox::IsShown());
}

TEST_F(ShopFormTest, TheLessonsLastTapLeadsToARealPurchase) {
  // The launch gives 0 coins, yet Buy() must end in a real purchase, so the price has to be
  // covered by the lesson itself.
  LaunchWithCoins(0, Const::GuideP2Step);
  for (const Handle<Control>& target :
       std::vector<Handle<Control>>{Home().BtnIntensify, Panel().m_SkTogs[0]}) {
    RunSeconds(1);
    Press(target);
  }
  RunSeconds(1);
  Buy();
  EXPECT_EQ(Profile().GuideStep, Const::GuideP3Step);
  EXPECT_EQ(Thresholds()[0], 3);
}

TEST_F(ShopFormTest, RedDotsLeadToWhatIsAffordableOncePerLaunch) {
  LaunchWithCoins(9);
  EXPECT_FALSE(Home().m_RedDot->IsActive());
  LaunchWithCoins(20);
  EXPECT_TRUE(Home().m_RedDot->IsActive());
  EnterShop();
  EXPECT_EQ(Dots(), 6);
  Buy();
  // 10 coins are left. The first panel's next step costs 30, so its dot goes, while the other five
  // panels can still be afforded.
  EXPECT_EQ(Dots(), 5);

  PressKey(KeyName::Escape);
  // 10 coins would still buy a step, but the dots were already followed in this launch and must
  // not return.
  EXPECT_FALSE(Home().m_RedDot->IsActive());
  EnterShop();
  EXPECT_EQ(Dots(), 0);
}

// A finger covers about 110 canvas units, whatever the row is shrunk by to fit the screen.
TEST_F(ShopFormTest, EveryTouchAreaOfTheShopTakesAFingerFrom4By3To21By9) {
  constexpr float kFinger = 110;
  for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2520, 1080}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    settings.screenSize = size;
    EnterWithCoins(1000);
    const Node& canvas = Canvas::Current().GetNode();
    int areas = 0;
    const std::function<void(const Node&)> check = [&](const Node& node) {
      if (!node.IsActiveInHierarchy()) return;
      if (node.Name() == "TouchArea") {
        ++areas;
        const Vec2 across = node.Get<UiRect>().BoundsIn(canvas).Size();
        EXPECT_GE(std::min(across.x, across.y), kFinger) << node.Parent()->Name();
      }
      for (const auto& child : node.Children()) check(*child);
    };
    check(Shop().GetNode());
    // If the walk found no touch area, the size checks would pass without testing anything, so a
    // minimum number is required.
    EXPECT_GT(areas, 4);
  }
}

// Nothing of the shop may hide past a screen's edge, where no one would think of dragging for it.
TEST_F(ShopFormTest, EveryPanelIsInSightAndOpensAloneFrom4By3To21By9) {
  const auto onScreen = [](const Node& node) {
    const Node& canvas = Canvas::Current().GetNode();
    const Bounds screen = canvas.Get<UiRect>().LocalBounds();
    const Bounds rect = node.Get<UiRect>().BoundsIn(canvas);
    return screen.Contains(rect.min) && screen.Contains(rect.max);
  };
  for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2520, 1080}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    settings.screenSize = size;
    EnterWithCoins(1000);
    const Vec2 start = Panel(3).GetNode().Get<UiRect>().ScreenCenter();
    Swipe(start, start - Vec2{400, 0});
    Settle();
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(onScreen(Panel(i).GetNode()));
      Press(&Panel(i));
      Settle();
      EXPECT_TRUE(Panel(i).IsOn());
      EXPECT_FALSE(i > 0 && Panel(i - 1).IsOn());
      EXPECT_TRUE(onScreen(Panel(i).GetNode()));
      EXPECT_TRUE(Canvas::Current().CanReach(*Panel(i).m_SkTogs[2]));
      EXPECT_TRUE(Canvas::Current().CanReach(*Panel(i).m_GetBetterBtn));
    }
  }
  // Continues on the last screen size with 1000 coins, ample for six first steps. Buying through
  // panel i and reading skill i would expose a panel wired to the wrong skill.
  for (int i = 0; i < 6; ++i) {
    Press(&Panel(i));
    Settle();
    Buy(i);
    EXPECT_EQ(Thresholds(i)[0], 3);
  }
}

TEST_F(ShopFormTest, PanelsLeftHalfOpenFinishWhenTheShopIsBack) {
  EnterWithCoins(0);
  const auto width = [](int i) { return Panel(i).GetNode().Get<UiRect>().Size().x; };
  const float open = width(0), closed = width(1);
  Press(&Panel(1));
  // There is no wait after the tap, so the shop closes while panel 0 is still shrinking and panel
  // 1 still growing.
  PressKey(KeyName::Escape);
  EnterShop();
  EXPECT_FLOAT_EQ(width(0), closed);
  EXPECT_FLOAT_EQ(width(1), open);
}

TEST_F(ShopFormTest, NamesAndTextsFollowTheLanguage) {
  EnterWithCoins(0);
  Press(Panel().m_SkTogs[1]);
  Settle();
  EXPECT_EQ(Panel().m_SkTxt1->GetText(), "Every 10 kills: Restore 2 health");
  Locale::Select(1);
  // The open shop must change its texts without being entered again. The 7 is the starting
  // threshold of the selected step 1.
  EXPECT_EQ(Panel().m_SkTitle->GetText(), "该属性达到 7 级时解锁");
  EXPECT_NE(Panel(5).m_SkName->GetText(), "Speed");
}

}  // namespace
}  // namespace ringfall
