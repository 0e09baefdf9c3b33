#include <algorithm>

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "content/content.h"
#include "content/ui/kit.h"
#include "ui/forms/shop_form.h"
#include "ui/widgets/upgrade_panel.h"

namespace ringfall {
namespace {

// A panel's width includes the gap on each side of its card. The row, with one panel open, is as
// wide as kRowWidth, which is more than the narrowest screen: the row is shrunk to fit it.
constexpr float kClosedWidth = 200, kOpenWidth = 1000, kPanelHeight = 780, kGap = 12;
constexpr float kRowWidth = kClosedWidth * 5 + kOpenWidth;
constexpr float kRowMargin = 20;
constexpr float kWidenSeconds = 0.25f;
constexpr float kTextWidth = 740;
constexpr float kStopSize = 88;

ParticleSettings Sparkles(int count, float speed, float size) {
  return {.sprite = Sprite::Load("fx/star"),
          .burst = count,
          .life = {0.4f, 0.7f},
          .speed = {speed / 2, speed},
          .size = {size / 2, size},
          .radius = kStopSize / 2,
          .drag = 3,
          .attached = true};
}

Text& AtLeft(Text& text) {
  text.horizontal = Align::Start;
  return text;
}

// A round stop on the level scale, which shows a threshold.
Text& AddStopFace(Node& stop, Color color) {
  stop.Add<Image>(Palette::kNavy, kStopSize / 2);
  AddCover(stop, "Edge").Add<Image>(color, kStopSize / 2, 4.f);
  Text& number = AddText(stop, "Number", {}, FontSize::kButton);
  number.weight = Font::Weight::Bold;
  return number;
}

void AddLevelButton(Node& scale, UpgradePanel& panel, int id) {
  const std::string tier = std::to_string(id + 1);
  Node& stop = AddRect(scale, "Level" + tier, {{}, {kStopSize, kStopSize}});
  panel.m_SkBtnTxts[id] = AddStopFace(stop, Palette::kBlue);
  AddLabel(stop, "ShopTier" + tier + "KEY", {{0, 72}, {126, 40}}, FontSize::kSmall).wrap = false;
  AddTouchArea(stop, 20);
  stop.AddChild("Sparkles").Add<ParticleEmitter>(Sparkles(10, 260, 40), Palette::kYellow);

  auto& toggle = stop.Add<Toggle>(id == 0);
  toggle.mark = AddCover(stop, "Mark", -3);
  toggle.mark->Add<Image>(Palette::kYellow, kStopSize / 2 + 3, 8.f);
  toggle.JoinGroup(scale.Get<ToggleGroup>());
  panel.m_SkTogs[id] = toggle;
}

// The scale's node is its origin: attribute level 0.
void AddLevelScale(Node& details, UpgradePanel& panel) {
  constexpr float kLength = UpgradePanel::OneGrid * Const::SkillMaxLv;
  Node& scale = AddRect(details, "Scale", {{-kTextWidth / 2 + 30, 200}, {}});
  scale.Add<ToggleGroup>();
  AddRect(scale, "Line", {{kLength / 2, 0}, {kLength, 6}}).Add<Image>(Palette::kPanelEdge, 3.f);
  for (int level = 0; level <= Const::SkillMaxLv; ++level) {
    AddRect(scale, "Tick", {Vec2(level * UpgradePanel::OneGrid, 0), {6, 26}})
        .Add<Image>(Palette::kPanelEdge, 3.f);
  }
  AtLeft(
      AddLabel(scale, "ShopScaleKEY", {{55, 72}, {170, 40}}, FontSize::kSmall, Palette::kFaintText))
      .wrap = false;
  panel.m_Arr = AddIcon(scale, "Marker", "fx/chevron", {{0, -76}, {64, 48}}, Palette::kYellow);
  for (int id = 0; id < UpgradePanel::kLevels; ++id) AddLevelButton(scale, panel, id);
}

void AddBuyButton(Node& parent, UpgradePanel& panel) {
  panel.m_GetBetterBtn =
      AddButton(parent, "BtnBuy", {{255, -280}, {230, 110}}, "", ButtonStyle::Primary, "ui/coin");
  Node& node = panel.m_GetBetterBtn->GetNode();
  node.Find("Icon").Get<Image>().color = kWhite;
  node.Find("Icon").SetLocalScale(1.4f);
  panel.m_CoinNum = node.Find("Caption").Get<Text>();
}

// What is said about the selected level. It blinks out and back, and is rewritten while unseen.
void AddDescription(Node& details, UpgradePanel& panel) {
  Node& texts = AddRect(details, "Texts", {});
  panel.m_SkTitle =
      AtLeft(AddText(texts, "Title", {{0, 40}, {kTextWidth, 64}}, 50, Palette::kYellow));
  panel.m_SkTitle->weight = Font::Weight::Bold;
  panel.m_SkTxt1 = AtLeft(AddText(texts, "Skill", {{0, -80}, {kTextWidth, 150}}, 40));
  panel.m_SkTxt1->vertical = Align::Start;
  AddRect(details, "Rule", {{0, -180}, {kTextWidth, 3}}).Add<Image>(Palette::kPanelEdge);
  panel.m_SkTxt2 =
      AtLeft(AddText(texts, "Offer", {{-120, -280}, {500, 130}}, FontSize::kBody, Palette::kGreen));
  AddBuyButton(texts, panel);

  auto& helper = texts.Add<AnimEventHelper>();
  panel.m_Helper = helper;
  panel.m_InPanelAnim = texts.Add<ClipPlayer>();
  panel.m_InPanelAnim->AddClip("Refresh", 0.3f)
      .Fade(texts, {{0, 1}, {0.08f, 0}, {0.3f, 1}})
      .Call(0.08f, [&helper] { helper.OnAnimEventCall("REFRESH"); });
}

// The part that shows while the panel is closed too.
void AddTab(Node& node, UpgradePanel& panel) {
  Node& tab = AddRect(node, "Tab", {{kClosedWidth / 2, 0}, {}, Anchor::kLeft});
  AddIcon(tab, "Glow", "fx/glow", {{0, 70}, {260, 260}}, Palette::kBlue.WithAlpha(0.25f));
  panel.m_Icon = AddRect(tab, "Icon", {{0, 70}, {136, 136}}).Add<Image>();
  panel.m_SkName =
      AddText(tab, "Name", {{0, -90}, {kClosedWidth - 2 * kGap - 8, 110}}, FontSize::kBody);
  panel.m_SkName->weight = Font::Weight::Bold;
  panel.m_SkName->vertical = Align::Start;
  panel.m_RedDot = AddRedDot(tab, "RedDot", {66, 146});
}

void AddWidening(Node& node, Node& details, UpgradePanel& panel) {
  UiRect& rect = node.Get<UiRect>();
  Image& edge = node.Find("Card/Edge").Get<Image>();
  auto& player = node.Add<ClipPlayer>();
  const auto addClip = [&](const char* name, bool opens) -> Clip& {
    const auto keys = [opens]<class T>(T closed, T open) {
      return Keys<T>{{0, opens ? closed : open},
                     {kWidenSeconds, opens ? open : closed, Ease::OutCubic}};
    };
    return player.AddClip(name, kWidenSeconds)
        .Value(
            rect,
            [&rect](float width) {
              rect.SetSizeDelta({width, kPanelHeight});
            },
            keys(kClosedWidth, kOpenWidth))
        .Tint(edge, keys(Palette::kPanelEdge, Palette::kBlue))
        .Tint(*panel.m_Icon, keys(Palette::kBlue, Palette::kYellow));
  };
  constexpr float kRoomy = kWidenSeconds / 2;
  addClip(Const::Anim::UpgradePanelOpen, true)
      .Show(details, {{0, true}})
      .Fade(details, {{kRoomy, 0}, {kWidenSeconds, 1}});
  addClip(Const::Anim::UpgradePanelClose, false).Show(details, {{0, false}});
  panel.m_Icon->color = Palette::kBlue;
  details.SetActive(false);
}

void AddUpgradePanel(Node& row, std::string name) {
  Node& node = AddRect(row, std::move(name), {{}, {kClosedWidth, kPanelHeight}});
  // Before the clip player, so that it hears of being hidden while the clip is still playing.
  auto& panel = node.Add<UpgradePanel>();
  node.Add<Toggle>(node.SiblingIndex() == 0).JoinGroup(row.Get<ToggleGroup>());
  Image& card = AddPanel(node, "Card", {});
  card.Rect().Fill(kGap);
  card.blocksTouches = true;
  AddTab(node, panel);

  Node& details =
      AddRect(node, "Details", {{kClosedWidth + 20 + kTextWidth / 2, 0}, {}, Anchor::kLeft});
  AddLevelScale(details, panel);
  AddDescription(details, panel);
  AddWidening(node, details, panel);
}

// Every panel is in sight on every screen from 4:3 to 21:9, so nothing hides at the edges: where
// the screen is narrower than the row, the view and all in it shrink together, by no more than the
// narrowest screen asks, which keeps the smallest text readable.
class FitToWidth : public Component {
 public:
  void OnConstrain() override {
    const float width = GetNode().Parent()->Get<UiRect>().Size().x - 2 * kRowMargin;
    GetNode().SetLocalScale(std::min(1.f, width / kRowWidth));
  }
};

ScrollView& AddPanels(Node& form) {
  // The shop still scrolls it to the panel that opens; with the whole row in sight, it stays put.
  Node& view = AddRect(form, "Scroll", {{0, -40}, {kRowWidth, kPanelHeight}});
  view.Add<FitToWidth>();
  AddTouchArea(view);
  auto& scroll = view.Add<ScrollView>();
  Node& row = AddRect(view, "Panels", {{}, {0, kPanelHeight}, Anchor::kLeft});
  scroll.content = row.Get<UiRect>().SetPivot(Anchor::kLeft);
  row.Add<StackLayout>(StackLayout::Direction::Right, 0.f).fitToChildren = true;
  row.Add<ToggleGroup>();
  for (PlayerAtrbType type : GameMgr::UpgradeableSkills) AddUpgradePanel(row, ToString(type));
  return scroll;
}

// The bought stop swells while a ring closes in on it, and bursts as its number drops.
void AddUpgradeEffect(Node& form, ShopForm& shop) {
  constexpr float kDrop = 0.7f, kEnd = 1.5f;
  Node& effect = AddCover(form, "UpgradeEffect");
  Node& veil = AddVeil(effect, 0.7f).GetNode();
  Node& holder = AddRect(effect, "Holder", {});
  Node& glow =
      AddIcon(holder, "Glow", "fx/glow", {{}, {620, 620}}, Palette::kYellow.WithAlpha(0.5f))
          .GetNode();
  Node& ring = AddIcon(holder, "Ring", "fx/ring", {{}, {256, 256}}, Palette::kYellow).GetNode();
  auto& sparkles =
      holder.AddChild("Sparkles").Add<ParticleEmitter>(Sparkles(28, 1300, 90), Palette::kYellow);
  Node& stop = AddRect(holder, "Stop", {{}, {kStopSize, kStopSize}});
  shop.m_AnimTxt = AddStopFace(stop, Palette::kYellow);
  shop.m_TxtHolder = holder;

  auto& helper = effect.Add<AnimEventHelper>();
  shop.m_Helper = helper;
  shop.m_UpAnim = effect.Add<ClipPlayer>();
  shop.m_UpAnim->AddClip("Upgrade", kEnd)
      .Fade(veil, {{0, 0}, {0.2f, 1}, {kEnd - 0.2f, 1}, {kEnd, 0}})
      .Fade(glow, {{0, 0}, {kDrop, 1, Ease::InQuad}, {kEnd, 0}})
      .Fade(ring, {{0, 0}, {kDrop, 1}, {kDrop + 0.45f, 0}})
      .Scale(ring, {{0, 2.6f}, {kDrop, 0.6f, Ease::InQuad}, {kDrop + 0.45f, 3, Ease::OutCubic}})
      .Scale(stop, {{0, 1}, {kDrop, 1.4f}, {kDrop + 0.2f, 2, Ease::OutBack}, {1.25f, 2}, {kEnd, 1}})
      .Flash(stop, {{kDrop - 0.15f, 0}, {kDrop, 1}, {kDrop + 0.2f, 0}})
      .Call(kDrop, [&sparkles] { sparkles.Play(); })
      .Call(kDrop, [&helper] { helper.OnAnimEventCall(ShopForm::kNumberEvent); })
      .Call(kEnd, [&helper] { helper.OnAnimEventCall(ShopForm::kOverEvent); });
}

}  // namespace

void BuildShopForm(Node& form) {
  auto& shop = form.Add<ShopForm>();
  AddVeil(form, 0.92f);
  // Beside the back button, which leaves the middle of the top to the toasts: the row of panels
  // comes up to the title's band on the wide screens, so nowhere else is a toast clear of both.
  constexpr float kTitleLeft = 190;
  constexpr Vec2 kTitleSize{280, 120};
  const Place heading{{kTitleLeft + kTitleSize.x / 2, -88}, kTitleSize, Anchor::kTopLeft};
  Text& title = AsTitle(AddLabel(form, "ShopKEY", heading, FontSize::kTitle));
  title.horizontal = Align::Start;
  title.wrap = false;
  AddLabel(form, "ShopHelpKEY", {{0, -475}, {1800, 50}}, FontSize::kSmall, Palette::kFaintText);
  shop.m_BackBtn = AddIconButton(form, "BtnBack", {{96, -88}, {104, 104}, Anchor::kTopLeft},
                                 "ui/back", ButtonStyle::Cancel);
  shop.m_BackBtn->onClick.Add(shop, [&shop] { shop.BackHome(); });
  shop.m_PanelsScroll = AddPanels(form);
  AddUpgradeEffect(form, shop);
  // The panels stay still, since the tutorial takes its aim at them at once.
  AddPopIn(form, title.GetNode());
}

}  // namespace ringfall
