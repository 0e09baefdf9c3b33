#include <set>

#include "app/launch.h"
#include "content/ui/card_notes.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/notice.h"
#include "engine/host/assets.h"
#include "engine/host/locale.h"
#include "engine/line_break_rules.h"
#include "foundation/util_base.h"
#include "support/game_test.h"
#include "ui/forms/game_form.h"
#include "ui/forms/game_over_form.h"
#include "ui/forms/guide_form.h"
#include "ui/forms/home_form.h"
#include "ui/forms/pause_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/forms/shop_form.h"
#include "ui/widgets/card_btn.h"
#include "ui/widgets/msg_chack_box.h"
#include "ui/widgets/msg_pop.h"
#include "ui/widgets/passive_skil_detail.h"
#include "ui/widgets/player_atrb6_poly.h"
#include "ui/widgets/upgrade_panel.h"

namespace ringfall {
namespace {

using UtilBase::LangUtil::GetStr;

// A Latin question mark, colon and the like belong to Latin words; beside Chinese they look wrong.
bool HasHalfWidthMarkInChinese(std::u32string_view text) {
  const auto isChinese = [](char32_t c) { return c >= 0x2E80; };
  for (size_t i = 0; i < text.size(); ++i) {
    if (std::u32string_view(U"?:!;,").find(text[i]) == std::u32string_view::npos) continue;
    const size_t before = text.find_last_not_of(U' ', i == 0 ? 0 : i - 1);
    const size_t after = text.find_first_not_of(U' ', i + 1);
    if ((i > 0 && before != text.npos && isChinese(text[before])) ||
        (after != text.npos && isChinese(text[after]))) {
      return true;
    }
  }
  return false;
}

struct Screen {
  int width, height;

  friend std::ostream& operator<<(std::ostream& out, const Screen& screen) {
    return out << screen.width << "x" << screen.height;
  }
};

// Lays out every text of every language in the widget that shows it, at the widget's size on
// screens from 4:3 to 21:9, and holds each layout to the rules of good line breaks.
class TextBreaksTest : public GameTest, public testing::WithParamInterface<Screen> {
 protected:
  void Check(const Text& widget, const std::string& text) {
    const TextLayout layout =
        TextLayout::Fit(text, widget.weight, widget.size, widget.Rect().Size(), widget.wrap);
    const std::string fault = LineBreakFault(layout);
    EXPECT_EQ(fault, "") << "\"" << text << "\" in " << widget.GetNode().Name() << ", "
                         << Locale::Available()[Locale::Selected()];
    // What is drawn counts: a text put together from pieces may hold a Latin mark beside Chinese.
    std::u32string drawn;
    for (const TextLayout::Line& line : layout.lines) drawn += line.characters + U'\n';
    EXPECT_FALSE(HasHalfWidthMarkInChinese(drawn)) << "\"" << text << "\"";
    m_Shown.insert(text);
  }
  void Check(const Handle<Text>& widget, const std::string& text) { Check(*widget, text); }

  // Every caption, as it stands.
  void CheckCaptions(const Node& node) {
    if (const Text* text = node.TryGet<Text>()) Check(*text, text->GetText());
    for (const auto& child : node.Children()) CheckCaptions(*child);
  }

  // The texts that the forms write, made as they make them.
  void CheckWrittenTexts() {
    GameMgr& game = Game();
    // From a short count to a wide decimal.
    const std::vector<std::string> numbers = {"3", "12", "0.425"};
    for (const std::string& n : numbers) {
      Check(UIMgr::PauseForm->RoundTxt, GetStr("RoundNumKEY", n));
      Check(UIMgr::GameForm->m_RoundNumTxt, GetStr("RoundNumKEY", n));
      Check(UIMgr::GameOverForm->m_RoundTxt[1], GetStr("BestKEY", n));
      Check(UIMgr::GameOverForm->m_AdBtnTxt, GetStr("GetXTwoKEY", n));
      Check(UIMgr::HomeForm->m_LvTxt, GetStr("ContinueInfoKEY", n, n));
      Check(UIMgr::GameForm->m_RoundTitleTxt, GetStr("RoundOverKEY") + n);
      for (const auto& [type, round] : game.GameCfg.RoundCfgs) {
        Check(UIMgr::GameForm->m_RoundTitleTxt, GetStr(round.TargetSub, n));
        Check(UIMgr::RandomCardsForm->NextRoundTxt,
              GetStr("RoundKEY") + n + ":" + GetStr(round.TargetName));
      }
    }
    Check(UIMgr::GameForm->m_RoundTitleTxt, GetStr("WinKEY"));
    UIMgr::RandomCardsForm->Open();
    Check(UIMgr::RandomCardsForm->NextRoundTxt, UIMgr::RandomCardsForm->NextRoundTxt->GetText());
    UIMgr::RandomCardsForm->Close();
    CheckDialogs(numbers);
    CheckCards();
    CheckSkills();
  }

  void CheckDialogs(const std::vector<std::string>& numbers) {
    MsgChackBox& box = MsgChackBox::Show("", {}, {}, "", "", true, false);
    for (const char* key : {"HaveSaveKEY", "LoseADKEY"}) Check(box.titleText, GetStr(key));
    for (const std::string& n : numbers) {
      for (const char* key : {"SKPleftKEY", "AdAddCoinKEY", "AdAddSKPKEY"}) {
        Check(box.titleText, GetStr(key, n));
      }
      Check(box.titleText, GetStr("AheadKEY", n) + "?");
    }
    for (const char* key : {"YesKEY", "NoKEY", "ADBtnKEY"}) {
      Check(box.m_TxtYesBtn, GetStr(key));
      Check(box.m_TxtNoBtn, GetStr(key));
    }
    MsgPop& pop = MsgPop::Show("");
    for (const char* key : {"ADLoadingKEY", "UpgradeSUCCESSKEY"}) Check(pop.popText, GetStr(key));
  }

  void CheckCards() {
    const GameMgr& game = Game();
    const std::pair<const char*, const char*> values[] = {{"0.45", "0.425"}, {"8.35", "7.8"}};
    for (const Handle<CardBtn>& card : UIMgr::RandomCardsForm->m_Cards) {
      const CardNotes& notes = card->GetNode().Get<CardNotes>();
      for (const auto& [type, skill] : game.GameCfg.SkillCfgs) {
        Check(card->m_Txt, GetStr(skill.SkillSub) + " +1");
        for (const auto& [other, second] : game.GameCfg.SkillCfgs) {
          Check(card->m_Txt, GetStr(skill.SkillSub) + " +1\n" + GetStr(second.SkillSub) + " -1");
        }
      }
      for (const auto& [type, key] : game.PlayerCfg.ExtraUpgradsDescr)
        Check(card->m_Txt, GetStr(key));
      const char* changes[] = {"CardHealthKEY", "CardDamageKEY", "CardFireRateKEY",
                               "CardBallKEY",   "CardRangeKEY",  "CardSpeedKEY"};
      for (const auto& [before, after] : values) {
        Check(notes.effect, GetStr("CardHealKEY", before, after));
        for (const char* first : changes) {
          Check(notes.effect, GetStr(first, before, after));
          for (const char* second : changes) {
            Check(notes.effect,
                  GetStr(first, before, after) + "\n" + GetStr(second, before, after));
          }
        }
      }
      for (const char* key : {"CardSpecialKEY", "CardMaxedKEY", "CardTooLowKEY"}) {
        Check(notes.effect, GetStr(key));
      }
      for (const char* key : {"CardMaxedKEY", "CardTooLowKEY", "CardNoPointsKEY", "CardBuyKEY"}) {
        Check(notes.hint, GetStr(key));
      }
    }
  }

  // The chart's popup is filled by its own code; the shop's panels are written here.
  void CheckSkills() {
    const GameMgr& game = Game();
    PassiveSkilDetail& detail = *UIMgr::GameForm->Player6Poly->m_PSDetail;
    const UpgradePanel& panel = *UIMgr::ShopForm->m_Panels.at(0);
    for (const auto& [type, skill] : game.GameCfg.SkillCfgs) {
      for (int passLv = 0; passLv <= 3; ++passLv) {
        detail.SetStateOpen({}, type, {4, 7, 10}, skill.PassiveSkillSubs, 1 + 3 * passLv, passLv);
        Check(detail.m_SubTxt, detail.m_SubTxt->GetText());
        Check(detail.m_TitleTxt, detail.m_TitleTxt->GetText());
      }
      Check(panel.m_SkName, GetStr(skill.SkillName));
      for (const std::string& sub : skill.PassiveSkillSubs) {
        Check(panel.m_SkTxt1, GetStr("DefeatEnsKEY", GetStr(sub)));
      }
    }
    detail.Close();
    for (const char* n : {"3", "10"}) {
      Check(panel.m_SkTitle, GetStr("UnlockedSubKEY", n));
      Check(panel.m_SkTxt2, GetStr("AheadKEY", n));
    }
    for (const char* key : {"NuUpgradeKEY", "MaximumLevelKEY"}) Check(panel.m_SkTxt2, GetStr(key));
  }

  // What a second copy shows in its window in place of the game, for as long as it lives.
  void CheckSecondCopyNotice(const std::string& shot) {
    const NoticeKeys& keys = kSecondCopyNotice;
    const std::vector<std::string> filling = {"Ringfall", "/home/player/.local/share/ringfall"};
    Node& canvas = *UIMgr::GuideForm->GetNode().Parent();
    const Notice notice = AddNotice(canvas, GetStr(keys.title, filling), GetStr(keys.text, filling),
                                    GetStr(keys.button));
    for (const Handle<Text>& text : {notice.title, notice.text, notice.caption}) {
      Check(text, text->GetText());
    }
    RunFrames(1);
    Shot(shot);
    canvas.Find("Notice").Destroy();
  }

  // Keys whose text, filled or not, never reached a check.
  std::vector<std::string> Unchecked() const {
    std::vector<std::string> keys;
    const AssetValue table =
        Assets::ReadJson("strings/LangsTable." + Locale::Available()[Locale::Selected()] + ".json");
    for (const auto& [key, value] : table.Members()) {
      const std::string text = value.String();
      // What no filling changes: the text before its first placeholder, or else after it.
      std::string start = text.substr(0, text.find('{'));
      if (start.empty() && text.find('}') != std::string::npos) {
        const size_t after = text.find('}') + 1;
        start = text.substr(after, text.find('{', after) - after);
      }
      const bool shown = std::ranges::any_of(m_Shown, [&](const std::string& checked) {
        const bool filled = !start.empty() && start.size() < text.size();
        return checked.find(filled ? start : text) != std::string::npos;
      });
      if (!shown) keys.push_back(key);
    }
    return keys;
  }

  std::set<std::string> m_Shown;
};

INSTANTIATE_TEST_SUITE_P(Screens, TextBreaksTest,
                         testing::Values(Screen{1024, 768}, Screen{1280, 720}, Screen{2400, 1080},
                                         Screen{2520, 1080}),
                         testing::PrintToStringParamName());

TEST_P(TextBreaksTest, EveryTextBreaksWellWhereItIsShown) {
  settings.screenSize = Vec2(GetParam().width, GetParam().height);
  LaunchAtHome();
  const std::vector<std::string> languages = Locale::Available();
  for (size_t index = 0; index < languages.size(); ++index) {
    // As the phone would ask for it, so that every text is written in it from the start.
    sdk.locale = std::to_string(index);
    LaunchAtHome();
    const std::string& language = languages[index];
    ASSERT_EQ(Locale::Available()[Locale::Selected()], language);
    // The shop holds the longest texts that the player must read in a small box.
    Tap(UIMgr::HomeForm->BtnIntensify->GetNode());
    RunSeconds(1);
    ASSERT_TRUE(UIMgr::ShopForm->IsOpen());
    for (const int panel : {1, 2}) {
      Tap(UIMgr::ShopForm->m_Panels.at(panel)->GetNode());
      RunSeconds(1);
      Shot("shop_" + std::to_string(panel) + "_" + language + "_" +
           std::to_string(GetParam().width));
    }
    // The question the shop asks before it takes the coins stays up for the checks below.
    PlayerServers::Init().SetCoin(100);
    Tap(UIMgr::ShopForm->m_Panels.at(2)->m_GetBetterBtn->GetNode());
    RunSeconds(0.5f);
    ASSERT_TRUE(MsgChackBox::IsShown());
    Shot("shop_ask_" + language + "_" + std::to_string(GetParam().width));
    m_Shown.clear();
    // Each special upgrade has a line of its own on the in-game form.
    for (const auto& [type, key] : Game().PlayerCfg.ExtraUpgradsDescr) {
      UIMgr::GameForm->SetSPSkillTest(type);
    }
    CheckCaptions(*UIMgr::GuideForm->GetNode().Parent());
    CheckWrittenTexts();
    CheckSecondCopyNotice("second_copy_" + language + "_" + std::to_string(GetParam().width));
    EXPECT_EQ(Unchecked(), std::vector<std::string>{}) << language;
  }
}

}  // namespace
}  // namespace ringfall
