/*
 * Builds the home form, with its logo, menu and keyboard hints, and the form that shows the
 * player's coins. The builders create the nodes and store handles to them in HomeForm or
 * PlayerAssetsForm, and the clicks are wired to HomeForm once those handles are filled. Nodes that
 * two clips would otherwise both move are split into a holder and a child. The row of key hints
 * sizes itself to its texts, through HugTexts and a StackLayout.
 */
#include <algorithm>

#include "content/content.h"
#include "content/ui/kit.h"
#include "engine/canvas/text_layout.h"
#include "ui/forms/home_form.h"
#include "ui/forms/player_assets_form.h"

namespace ringfall {
namespace {

constexpr Vec2 kMenuButton{500, 116};
// Leaves a gap of 24 between buttons 116 high.
constexpr float kMenuStep = 140;

// Dims the arena from the height `clear` toward `dark`, both in shares of the screen.
void AddShade(Node& form, float clear, float dark) {
  // The picture is dark along its lower edge, so it is turned half round when the dark end is the
  // higher one. AddShade(form, 0.35f, 1.1f) covers 0.35 to 1.1 and is turned; AddShade(form, 0.2f,
  // -0.02f) covers -0.02 to 0.2 and is not.
  Image& shade = AddIcon(form, "Shade", "fx/fade", {}, Palette::kNavy);
  // The shade has to stretch over whatever rect the anchors give it.
  shade.keepAspect = false;
  shade.Rect().SetAnchors({-0.1f, std::min(clear, dark)}, {1.1f, std::max(clear, dark)});
  if (dark > clear) shade.GetNode().SetLocalRotation(Quat::AboutZ(180));
}

Node& AddLogo(Node& form) {
  // The holder is returned for the opening clip to scale, while the hover moves the logo inside
  // it, so neither clip overwrites the other.
  Node& holder = AddRect(form, "Title", {{0, 320}, {}});
  Node& logo = AddIcon(holder, "Logo", "ui/logo", {{}, {1200, 320}}).GetNode();
  auto& hover = logo.Add<ClipPlayer>();
  hover.playOnEnable = true;
  // The first and last keys are equal, so the loop has no jump.
  hover.AddClip("Hover", 4).Looping().Move(logo, {{0, {0, -6}}, {2, {0, 6}}, {4, {0, -6}}});
  return holder;
}

// Taller than the others, with the saved run's round and level under its caption.
void AddResumeButton(Node& menu, HomeForm& home) {
  constexpr float kExtra = 30;
  // Raised by half the extra height, so that the button grows upwards only: centred at 155 and 146
  // high, its lower edge is at 82, still 24 above the start button's top at 58.
  home.BtnResume = AddButton(menu, "BtnResume", {{0, kMenuStep + kExtra / 2}, kMenuButton},
                             "ContinueKEY", ButtonStyle::Primary, "ui/next");
  Node& node = home.BtnResume->GetNode();
  node.Get<UiRect>().SetSizeDelta(kMenuButton + Vec2{0, kExtra});
  node.Get<Image>().color = Palette::kGreen;
  node.Find("Edge").Get<Image>().color = Lerp(Palette::kGreen, kWhite, 0.45f);
  UiRect& caption = node.Find("Caption").Get<UiRect>();
  // The x that AddButton chose is kept and used for the saved line too, so both texts line up.
  const float x = caption.AnchoredPosition().x;
  caption.SetAnchoredPosition({x, 20});
  home.m_LvTxt = AddText(node, "Saved", {{x, -32}, {340, 44}}, FontSize::kSmall, Palette::kNavy);
  home.m_LvTxt->wrap = false;
}

Node& AddMenu(Node& form, HomeForm& home) {
  // Low enough that the top button keeps clear of the logo's ring.
  Node& menu = AddRect(form, "Menu", {{580, -110}, {}});
  AddResumeButton(menu, home);
  home.BtnStart =
      AddButton(menu, "BtnStart", {{}, kMenuButton}, "NewGameKEY", ButtonStyle::Primary, "ui/play");
  home.BtnIntensify = AddButton(menu, "BtnIntensify", {{0, -kMenuStep}, kMenuButton}, "ShopKEY",
                                ButtonStyle::Plain, "ui/shop");
  home.m_RedDot = AddRedDot(home.BtnIntensify->GetNode(), "RedDot", {-18, -18}).GetNode();
  return menu;
}

// Each of its texts keeps its rect, and with that its part of the row, as wide as it reads, in
// whichever language, so that the row has even gaps and stays centred.
class HugTexts : public Component {
 public:
  struct Item {
    Handle<Text> text;
    float padding;
  };
  std::vector<Item> items;

  // Measures each text unwrapped at its current weight and size, then gives that width plus the
  // padding to the text and to its parent, and leaves the heights alone. The parent is what the
  // row lays out, so each text needs a holder of its own with a UiRect. A text 60 wide with a
  // padding of 28 makes both 88 wide.
  void OnConstrain() override {
    for (const auto& [text, padding] : items) {
      const TextLayout layout =
          TextLayout::Fit(text->GetText(), text->weight, text->size, {}, false);
      const float width = layout.Extent().x + padding;
      UiRect& holder = text->GetNode().Parent()->Get<UiRect>();
      holder.SetSizeDelta({width, holder.SizeDelta().y});
      text->Rect().SetSizeDelta({width, text->Rect().SizeDelta().y});
    }
  }
};

// The keyboard's keys as keycaps, each followed by what it does.
void AddKeyHints(Node& form) {
  constexpr float kHeight = 48;
  constexpr std::pair<const char*, const char*> kKeys[] = {{"A / D", "KeyMoveKEY"},
                                                           {"S", "KeyCrouchKEY"},
                                                           {"KeySpaceKEY", "KeyJumpKEY"},
                                                           {"Esc", "KeyPauseKEY"}};
  Node& row = AddRect(form, "KeyHints", {{0, 56}, {0, kHeight}, Anchor::kBottom});
  // The row starts with no width and takes it from its children, which keeps it centred on its
  // bottom anchor.
  row.Add<StackLayout>(StackLayout::Direction::Right, 14).fitToChildren = true;
  auto& hug = row.Add<HugTexts>();
  const auto addWord = [&](std::string key, float padding, Color color) -> Text& {
    Node& holder = AddRect(row, "Word", {{}, {0, kHeight}});
    // The ending decides: a name in KEY, such as KeySpaceKEY, becomes a label, and a plain keycap
    // such as "Esc" becomes a bare text. A literal cap must therefore not end in KEY.
    Text& text = std::string_view(key).ends_with("KEY")
                     ? AddLabel(holder, std::move(key), {{}, {0, kHeight}}, FontSize::kSmall, color)
                     : AddText(holder, "Text", {{}, {0, kHeight}}, FontSize::kSmall, color);
    if (text.GetText().empty()) text.SetText(key);
    text.wrap = false;
    // Only the handle is stored and the width is measured later, so changes made to the returned
    // text, such as the bold weight of the caps, still count.
    hug.items.push_back({text, padding});
    return text;
  };
  // The words sit against their keys, and a wider gap parts each pair from the next.
  addWord("KeyboardKEY", 24, Palette::kFaintText).horizontal = Align::Start;
  for (const auto& [cap, action] : kKeys) {
    Text& name = addWord(cap, 28, Palette::kText);
    name.weight = Font::Weight::Bold;
    Node& holder = *name.GetNode().Parent();
    // Covers the holder, so the cap's outline follows the width that HugTexts sets.
    AddCover(holder, "Cap").Add<Image>(Palette::kPanelEdge, 10.f, 3.f);
    // Aligned to the start, the word leaves all its padding on the right: 14 from its own cap, but
    // 40 + 14 = 54 to the next.
    addWord(action, 40, Palette::kFaintText).horizontal = Align::Start;
  }
}

// The coins all lie on the same spot, the holder's centre; the form receives their rects to place
// them.
PlayerAssetsForm::Coins AddCoins(Node& holder, int count, float size) {
  PlayerAssetsForm::Coins coins;
  for (int i = 0; i < count; ++i) {
    coins.emplace_back(AddIcon(holder, "Coin", "ui/coin", {{}, {size, size}}).Rect());
  }
  return coins;
}

}  // namespace

void BuildHomeForm(Node& form) {
  auto& home = form.Add<HomeForm>();
  AddShade(form, 0.35f, 1.1f);
  AddShade(form, 0.2f, -0.02f);
  Node& title = AddLogo(form);
  Node& menu = AddMenu(form, home);
  home.BtnSetting =
      AddIconButton(form, "BtnSetting", {{96, -88}, {104, 104}, Anchor::kTopLeft}, "ui/settings");
  AddKeyHints(form);

  // The handles are filled by AddMenu and the lines above, so the wiring has to come after them.
  home.BtnStart->onClick.Add(home, [&home] { home.OnStartGameBtnClick(); });
  home.BtnResume->onClick.Add(home, [&home] { home.ResumeGame(); });
  home.BtnIntensify->onClick.Add(home, [&home] { home.OpenShopForm(); });
  home.BtnSetting->onClick.Add(home, [&home] { home.OpenSettingForm(); });

  // It is over before the tutorial looks for the shop button.
  constexpr float kSeconds = 0.45f;
  // The clip moves the menu in local positions, so its resting place is read back from the node.
  // It slides in from 80 to the right and ends exactly there, wherever AddMenu put it.
  const Vec2 rest = menu.LocalPosition().XY();
  auto& intro = form.Add<ClipPlayer>();
  intro.playOnEnable = true;
  intro.AddClip("Open", kSeconds)
      .Fade(form, {{0, 0}, {0.25f, 1, Ease::OutQuad}})
      .Scale(title, {{0, 0.85f}, {kSeconds, 1, Ease::OutBack}})
      .Move(menu, {{0, rest + Vec2{80, 0}}, {kSeconds, rest, Ease::OutCubic}});
}

void BuildPlayerAssetsForm(Node& form) {
  auto& assets = form.Add<PlayerAssetsForm>();
  constexpr Vec2 kSize{270, 84};
  Node& counter = AddRect(form, "Counter", {{-180, -88}, kSize, Anchor::kTopRight});
  // A corner of half the height, here 42, rounds the ends fully; the edge uses the same one to
  // match.
  counter.Add<Image>(Palette::kPanel.WithAlpha(0.92f), kSize.y / 2);
  AddCover(counter, "Edge").Add<Image>(Palette::kPanelEdge, kSize.y / 2, 3.f);
  AddIcon(counter, "Icon", "ui/coin", {{44, 0}, {76, 76}, Anchor::kLeft});
  assets.m_CoinTxt =
      AddText(counter, "Count", {{32, 0}, {160, 70}}, FontSize::kButton, Palette::kYellow);
  assets.m_CoinTxt->weight = Font::Weight::Bold;
  assets.m_CoinTxt->wrap = false;

  // The holder must be assigned before the next line dereferences it, and likewise for the
  // advert's coins, a separate and larger set.
  assets.m_CoinsHolder = AddRect(form, "Coins", {{0, 100}, {}});
  assets.m_Coins = AddCoins(*assets.m_CoinsHolder, 14, 72);
  assets.m_ADCoinsHolder = AddRect(form, "AdvertCoins", {{0, 100}, {}});
  assets.m_ADCoins = AddCoins(*assets.m_ADCoinsHolder, 14, 88);
}

}  // namespace ringfall
