/*
 * Builds the screen where upgrade cards are dealt, and the template of a skill point that flies.
 * AddCard assembles the parts shared by all cards; AddUpgradeCard and AddHealCard add what sets
 * theirs apart. CardColumn then lays the dealt upgrade cards out anew whenever constraints run,
 * while CardNotes writes the numbers and hints on each card. The deal clip is made last, as it
 * collects the cards already in the tree.
 */
#include <algorithm>

#include "content/content.h"
#include "content/ui/card_notes.h"
#include "content/ui/side_menu.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/template.h"
#include "ui/forms/random_cards_form.h"
#include "ui/widgets/button_feedback.h"
#include "ui/widgets/card_btn.h"
#include "ui/widgets/exp_fly_item.h"

namespace ringfall {
namespace {

// The column leaves room on its left for the cost icon and the lock.
constexpr float kColumnX = 56;
// A card is this low only when all five are on offer.
constexpr Vec2 kCardSize{720, 136};
constexpr float kTallestCard = 208;
constexpr float kCardGap = 16;
// 744 units in all. The heal card, when offered, takes the lowest 136 of them.
constexpr float kColumnTop = 378, kColumnBottom = -366;
// Measured from the card's middle. The lock, 92 wide, ends at -380, which leaves 20 to the card's
// edge at -360.
constexpr float kLockX = -426;

constexpr float kCorner = 22;
constexpr float kRim = 3;
// The coloured end of a card, which carries its icon.
constexpr float kTab = 128;
constexpr Place kIconPlace{{kTab / 2, 0}, {88, 88}, Anchor::kLeft};

Place InColumn(Vec2 position, Vec2 size) {
  return {position + Vec2{kColumnX, 0}, size, Anchor::kMenuHalf};
}

// Shares the column among the cards that were dealt, above the heal card when that is offered.
class CardColumn : public Component {
 public:
  Handle<Node> healCard;

  // A trade-off card has two lines of numbers, and so a larger share of the column.
  void OnConstrain() override {
    constexpr float kTradeOffShare = 1.3f;
    const auto& cards = GetNode().Children();
    const auto share = [](const Node& card) {
      const auto& data = card.Get<CardBtn>().Data();
      return data && data->UpType == UpgradeType::Muti ? kTradeOffShare : 1.f;
    };
    float shares = 0;
    for (const auto& card : cards) shares += card->IsActive() ? share(*card) : 0;
    const auto dealt = std::ranges::count_if(cards, [](auto& card) { return card->IsActive(); });
    // Room loses one gap for each dealt card, the last included. With the heal card below, that
    // gap separates the two; without it, the bottom moves down by a gap to make up for it.
    const float bottom = kColumnBottom + (healCard->IsActive() ? kCardSize.y : -kCardGap);
    const float room = kColumnTop - bottom - kCardGap * static_cast<float>(dealt);
    // Five plain cards and no heal card: 378 + 382 - 80 = 680, or 136 each. With three, 712 / 3 is
    // about 237, so the cap holds them at 208 and leaves about 29 spare for each.
    const float unit = std::min(room / shares, kTallestCard);
    // What the tallest cards leave over goes evenly between them.
    const float spare = (room - unit * shares) / static_cast<float>(dealt);
    float top = kColumnTop;
    // Cards that weren't dealt move top down too, so the dealt ones have to come first among the
    // children.
    for (const auto& card : cards) {
      // A trade-off card's share can pass the cap, as 208 * 1.3 = 270.4 does. Its height stops at
      // 208, while its pitch keeps the full share, so the rest becomes space around it.
      const float height = std::min(unit * share(*card), kTallestCard);
      const float pitch = unit * share(*card) + spare + kCardGap;
      card->Get<UiRect>()
          .SetSizeDelta({kCardSize.x, height})
          .SetAnchoredPosition({0, top - (pitch - kCardGap) / 2});
      top -= pitch;
    }
  }
};

Node& FaceOf(const CardBtn& card) { return card.GetNode().Find("Body/Face"); }

Text& AddCardText(Node& face, std::string name, float y, Vec2 size, float fontSize, Color color) {
  // A place gives the centre, hence the added half width: the text starts at 150 whatever its
  // width. For a width of 440 the centre is at 370.
  Text& text = AddText(face, std::move(name), {{kTab + 22 + size.x / 2, y}, size, Anchor::kLeft},
                       fontSize, color);
  text.horizontal = Align::Start;
  return text;
}

// A selected card swells, glows and says what the next tap does.
void AddSelection(Node& card, Node& face, CardNotes& notes) {
  constexpr float kSeconds = 0.15f;
  constexpr float kGlow = 7;
  constexpr Vec2 kHintSize{310, 36};
  Node& selection = AddCover(face, "Selection", -kGlow / 2);
  notes.frame = selection.Add<Image>(kWhite, kCorner + kGlow / 2, kGlow);
  Node& plate = AddRect(selection, "Hint", {{-190, 68}, kHintSize, Anchor::kRight});
  notes.hintPlate = plate.Add<Image>(kWhite, kHintSize.y / 2);
  notes.hint = AddText(plate, "Text", {{}, kHintSize - Vec2{24, 2}}, 28, Palette::kNavy);
  notes.hint->weight = Font::Weight::Bold;
  notes.hint->wrap = false;
  // The fade works on the node's opacity because CardNotes writes the frame's own alpha each late
  // frame.
  selection.opacity = 0;

  auto& machine = card.Add<StateMachine>();
  machine.AddState("Idle", kSeconds);
  machine.AddState("Selected", kSeconds)
      .Fade(selection, {{0, 1}})
      .Scale(face, {{0, 1}, {kSeconds, 1.025f, Ease::OutBack}});
  machine.AddTransition("Idle", "Selected").OnTrigger("Selected");
  machine.AddTransition("Selected", "Idle").OnTrigger("DeSelect");
}

// What every card has. Its own node never moves, since the cost icon and the tutorial aim at that:
// a deal slides its "Body", and selecting scales the "Face" within.
CardBtn& AddCard(Node& parent, std::string name, Color color) {
  Node& node = AddRect(parent, std::move(name), {{}, kCardSize});
  AddTouchArea(node);
  Node& face = AddCover(AddCover(node, "Body"), "Face");
  auto& card = node.Add<CardBtn>();
  auto& notes = node.Add<CardNotes>();
  card.m_Btn = node.Add<Button>();
  card.m_Img = face.Add<Image>(color, kCorner);

  // The anchors set next stretch this over the face, so the size is what to take off it: 131 in
  // width and 6 in height. Moved right by 62.5, it runs from the tab's edge at 128 to 3 short of
  // the right end.
  Node& inside = AddRect(face, "Inside", {{(kTab - kRim) / 2, 0}, -Vec2{kTab + kRim, 2 * kRim}});
  inside.Get<UiRect>().SetAnchors({0, 0}, {1, 1});
  inside.Add<Image>(Palette::kPanel.WithAlpha(0.94f), kCorner - kRim);
  // CardNotes places the title and the effect again each late frame. It changes their y and
  // height, while the x and width given here last.
  card.m_Txt = AddCardText(face, "Text", 16, {440, 76}, 52, Palette::kText);
  card.m_Txt->weight = Font::Weight::Bold;
  notes.effect = AddCardText(face, "Effect", -41, {550, 42}, 32, Palette::kFaintText);
  notes.effect->wrap = false;
  AddIcon(face, "Cost", "ui/skill_point", {{-46, 12}, {52, 52}, Anchor::kRight});
  AddSelection(node, face, notes);
  return card;
}

Image& AddLockFace(Node& lock, std::string name, std::string_view picture, std::string key,
                   Color fill, Color ink) {
  Node& node = AddCover(lock, std::move(name));
  auto& plate = node.Add<Image>(fill, kCorner);
  AddCover(node, "Edge").Add<Image>(Palette::kYellow, kCorner, kRim);
  AddIcon(node, "Icon", picture, {{0, 16}, {50, 50}}, ink);
  AddLabel(node, std::move(key), {{0, -28}, {80, 32}}, 26, ink).wrap = false;
  return plate;
}

void AddLock(CardBtn& card) {
  Node& lock = AddRect(card.GetNode(), "Lock", {{kLockX, 0}, {92, 108}});
  AddTouchArea(lock, 12);
  card.m_LockTog = lock.Add<Toggle>();
  lock.Add<BtnSound>();
  card.m_TogBG =
      AddLockFace(lock, "Open", "ui/lock_open", "CardKeepKEY", Palette::kPanel, Palette::kYellow);
  card.m_LockTog->mark =
      AddLockFace(lock, "Closed", "ui/lock_closed", "CardKeptKEY", Palette::kYellow, Palette::kNavy)
          .GetNode();
}

CardBtn& AddUpgradeCard(Node& holder, int slot) {
  CardBtn& card = AddCard(holder, "Card" + std::to_string(slot), kWhite);
  Node& face = FaceOf(card);
  card.m_Skillicon = AddRect(face, "Icon", kIconPlace).Add<Image>(Sprite{}, Palette::kNavy);
  // Shares its place with the skill icon. CardNotes shows it only for special upgrades.
  card.GetNode().Get<CardNotes>().specialIcon =
      AddRect(face, "SpecialIcon", kIconPlace).Add<Image>(Sprite{}, Palette::kNavy);

  constexpr float kBadge = 54;
  Node& loss = AddRect(face, "Loss", {{kTab - 22, -34}, {kBadge, kBadge}, Anchor::kLeft});
  loss.Add<Image>(Palette::kNavy, kBadge / 2);
  card.m_SubSkillHolder = loss;
  card.m_SubSkillicon = AddCover(loss, "Icon", 9).Add<Image>(Sprite{}, Palette::kRed);

  card.m_SPTxt = AddLabel(face, "CardSpecialCostKEY", {{-96, 12}, {52, 48}, Anchor::kRight}, 36,
                          Palette::kBlue);
  card.m_SPTxt->weight = Font::Weight::Bold;
  AddLock(card);
  return card;
}

CardBtn& AddHealCard(Node& form) {
  Node& holder = AddRect(form, "Heal", InColumn({}, {}));
  CardBtn& card = AddCard(holder, "Card", Palette::kGreen);
  // Spans -366 to -230, the strip CardColumn leaves free. It is not a child of the column, so
  // CardColumn never moves it.
  card.GetNode().Get<UiRect>().SetAnchoredPosition({0, kColumnBottom + kCardSize.y / 2});
  AddIcon(FaceOf(card), "Icon", "ui/heart", kIconPlace, Palette::kNavy);
  card.m_Txt->color = Palette::kGreen;
  return card;
}

// Spans -198 to 322, clear of the heal card, whose top is at -230.
Node& AddMaxLevelNote(Node& form) {
  Node& note =
      AddPanel(form, "MaxLevel", InColumn({0, 62}, {kCardSize.x, 520}), Palette::kYellow).GetNode();
  AddIcon(note, "Crown", "ui/best", {{0, 120}, {128, 128}}, Palette::kYellow);
  AsTitle(AddLabel(note, "CardsMaxLevelKEY", {{}, {640, 80}}, FontSize::kHeading));
  AddLabel(note, "CardsMaxLevelSubKEY", {{0, -110}, {640, 120}}, FontSize::kBody,
           Palette::kFaintText);
  return note;
}

// Each deal slides the cards in, one after the other.
void AddDealClip(RandomCardsForm& form) {
  constexpr float kSlide = 0.22f;
  constexpr float kStagger = 0.04f;
  const std::vector<CardBtn*> cards = form.GetNode().GetAllBelow<CardBtn>();
  // Six cards give a clip of 0.22 + 6 * 0.04 = 0.46 seconds; the last starts at 0.2 and is in
  // place at 0.42. The heal card is among them, as the search covers the whole form.
  Clip& deal = form.GetNode().Add<ClipPlayer>().AddClip(
      "Deal", kSlide + kStagger * static_cast<float>(cards.size()));
  float start = 0;
  for (const CardBtn* card : cards) {
    Node& body = card->GetNode().Find("Body");
    deal.Move(body, {{start, {140, 0}}, {start + kSlide, {}, Ease::OutCubic}})
        .Fade(body, {{start, 0}, {start + kSlide, 1, Ease::OutQuad}});
    start += kStagger;
  }
}

void BuildFlyingPoint(Node& node) {
  constexpr Vec2 kSize{84, 84};
  constexpr float kSeconds = 0.5f;
  node.Add<UiRect>(kSize);
  auto& item = node.Add<ExpFlyItem>();
  Node& ring = AddIcon(node, "Ring", "fx/ring", {{}, kSize}, Palette::kBlue).GetNode();
  ring.opacity = 0;
  Node& icon = AddIcon(node, "Icon", "ui/skill_point", {{}, kSize}).GetNode();
  item.m_X2Obj = AsTitle(AddLabel(node, "CardSpecialCostKEY", {{10, -44}, {70, 50}},
                                  FontSize::kBody, Palette::kYellow))
                     .GetNode();

  item.m_Anim = node.Add<ClipPlayer>();
  item.m_Anim->AddClip("Appear", kSeconds)
      .Scale(icon, {{0, 0}, {kSeconds / 2, 1.5f, Ease::OutBack}, {kSeconds, 1}})
      .Scale(ring, {{0, 0.5f}, {kSeconds, 3, Ease::OutCubic}})
      .Fade(ring, {{0, 1}, {kSeconds, 0}});
}

}  // namespace

// Has to run before the flying point is loaded by this path.
void RegisterCardTemplates() { Template::Register("Prefab/UI/ExpFly", BuildFlyingPoint); }

void BuildRandomCardsForm(Node& node) {
  auto& form = node.Add<RandomCardsForm>();
  BlockMenuHalf(node);
  AsTitle(
      AddLabel(node, "CardsTitleKEY", InColumn({0, 490}, {kCardSize.x, 76}), FontSize::kHeading));
  form.NextRoundTxt = AddText(node, "NextRound", InColumn({0, 432}, {kCardSize.x, 48}),
                              FontSize::kBody, Palette::kBlue);
  form.NextRoundTxt->wrap = false;

  form.m_CardsHolder = AddRect(node, "Cards", InColumn({}, {}));
  for (int slot = 0; slot < std::ssize(form.m_Cards); ++slot) {
    // Slots are added in order, so the column shows them from the top down in the order of
    // m_Cards.
    form.m_Cards[slot] = AddUpgradeCard(*form.m_CardsHolder, slot);
  }
  form.m_HPCard = AddHealCard(node);
  // Comes after the heal card, whose node it needs to tell how low the column may reach.
  form.m_CardsHolder->Add<CardColumn>().healCard = form.m_HPCard->GetNode();
  form.m_MaxLvUI = AddMaxLevelNote(node);

  form.m_NextBtn = AddButton(node, "NextBtn", InColumn({215, -452}, {290, 104}), "CardsNextKEY",
                             ButtonStyle::Primary, "ui/play");
  form.m_NextBtn->onClick.Add(form, [&form] { form.OnNextBtnClick(); });
  AddDealClip(form);
}

}  // namespace ringfall
