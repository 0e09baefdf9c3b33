/*
 * Measures the smallest visible text during a round, then walks the game through its other screens
 * and fails where one shows smaller text. SmallestText does the measuring, and ExpectReadable
 * compares its result with m_Least, which must therefore be set first. The walk is one chain for
 * each of two languages: every screen is reached from the one before, so the steps cannot be
 * reordered freely.
 */
#include <fmt/format.h>

#include "engine/host/locale.h"
#include "ui/cards_fixture.h"
#include "ui/forms/game_over_form.h"
#include "ui/forms/home_form.h"
#include "ui/forms/pause_form.h"
#include "ui/forms/player_assets_form.h"
#include "ui/forms/setting_form.h"
#include "ui/forms/shop_form.h"
#include "ui/widgets/msg_chack_box.h"
#include "ui/widgets/upgrade_panel.h"

namespace ringfall {
namespace {

// The smallest text on screen below a node, as the player sees it: shrunk to fit its box and scaled
// with everything it lies in, in canvas units.
struct Smallest {
  // Larger than real text, so the first one counted replaces it. A root without visible text keeps
  // it and passes any limit.
  float size = 1e9f;
  std::string what;
};

Smallest SmallestText(const Node& root) {
  const Node& canvas = Canvas::Current().GetNode();
  Smallest smallest;
  for (Text* text : root.GetAllBelow<Text>()) {
    if (!text->IsRunning() || text->GetText().empty()) continue;
    float opacity = 1;
    // Opacity multiplies up through the parents, so text inside a fully faded form does not count.
    for (const Node* node = &text->GetNode(); node; node = node->Parent()) opacity *= node->opacity;
    const Vec2 own = text->Rect().Size();
    if (opacity <= 0 || own.x <= 0) continue;
    // A rect 200 wide that spans 100 on the canvas gives 0.5, so text fitted at 48 counts as 24.
    // The check above keeps a width of zero out of this division.
    const float scale = text->Rect().BoundsIn(canvas).Size().x / own.x;
    const float size = text->FittedSize() * scale;
    if (size < smallest.size) {
      smallest = {size, fmt::format("\"{}\" ({})", text->GetText(), text->GetNode().Name())};
    }
  }
  return smallest;
}

// Whatever the player must read anywhere is at least as large as the smallest text of play.
class TextSizeTest : public CardsTest {
 protected:
  // Settles the forms' pop-ins and layouts before measuring.
  void ExpectReadable(const char* screen, const Node& root) {
    RunSeconds(0.6f);
    const Smallest found = SmallestText(root);
    EXPECT_GE(found.size, m_Least - 0.01f)
        << screen << ": " << found.what << " in " << Locale::Available()[Locale::Selected()];
  }

  float m_Least = 0;
};

TEST_F(TextSizeTest, NoScreenHasTextSmallerThanPlay) {
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language);
    StartRun({.points = 3, .hp = 4, .levels = {{WpFireRate, 5}, {WpFireRange, 5}}});
    Locale::Select(language);
    RunSeconds(3);
    m_Least = SmallestText(UIMgr::GameForm->GetNode()).size;
    // A tiny text in play would lower the bar for every other screen, so the reference needs a
    // floor of its own.
    ASSERT_GT(m_Least, 20);

    WinRound();
    Card(1).SetState(UpgradeData({{WpFireRate, 1}, {WpFireRange, -1}}));
    // Hidden text is skipped when measuring, so without this check a missing card would go
    // unnoticed.
    ASSERT_TRUE(Shown(*Form().m_HPCard));
    ExpectReadable("the cards", Form().GetNode());
    Form().NextRound();
    RunSeconds(3);

    UIMgr::GameForm->OnPauseClick();
    ExpectReadable("the pause form", UIMgr::PauseForm->GetNode());
    // The game form again, now in its paused state, held to the size it had in play.
    ExpectReadable("the descriptions", UIMgr::GameForm->GetNode());
    UIMgr::PauseForm->OpenSetting();
    ExpectReadable("the settings", UIMgr::SettingForm->GetNode());
    UIMgr::SettingForm->Close();
    UIMgr::PauseForm->OnBackHomeClick();
    ExpectReadable("home", UIMgr::HomeForm->GetNode());
    ExpectReadable("the coins", UIMgr::PlayerAssetsForm->GetNode());
    MsgChackBox::Show("?", {}, {}, "Yes", "No", true, false);
    ExpectReadable("the confirm box", MsgChackBox::init->GetNode());
    MsgChackBox::init->OnNoBtnClick();

    UIMgr::HomeForm->OpenShopForm();
    // Selects each panel in turn and measures the whole shop, so that text shown only for the
    // selected panel counts too.
    for (const auto& panel : UIMgr::ShopForm->m_Panels) {
      panel->GetNode().Get<Toggle>().SetOn(true);
      ExpectReadable("the shop", UIMgr::ShopForm->GetNode());
    }
    UIMgr::ShopForm->BackHome();
    UIMgr::HomeForm->Close();
    UIMgr::GameOverForm->Open({.RoundNum = 12, .PlayerLv = 20, .Exp = 12345, .SkillPs = 3},
                              {.RoundNum = 14, .PlayerLv = 25, .Exp = 23456, .SkillPs = 5});
    RunSeconds(4);
    ExpectReadable("the results", UIMgr::GameOverForm->GetNode());
  }
}

}  // namespace
}  // namespace ringfall
