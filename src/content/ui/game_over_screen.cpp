/*
 * Builds the game over form from three layers: a title that slams in, a page of records and a page
 * that adds up the reward. One opening clip drives the title and then the record cards, so their
 * times are all on the same clock. The reward page has a clip of its own, which reports its
 * progress to the form through an AnimEventHelper. The numbers start out as bare texts whose
 * handles are stored in GameOverForm, and the buttons call back into that form.
 */
#include "content/content.h"
#include "content/ui/kit.h"
#include "ui/forms/game_over_form.h"

namespace ringfall {
namespace {

constexpr Vec2 kCardSize{380, 440};
constexpr float kCardStep = 420;
constexpr float kButtonsY = -390;
constexpr float kNumberSize = 110;

// One of a game's results, as both pages show it.
struct Result {
  // Serves twice, as the name of the card's node and as the key of its caption.
  const char* key;
  const char* picture;
  Color tint;
};
constexpr Result kSkillPoints{"ResultSkillPointsKEY", "ui/skill_point", kWhite};
constexpr Result kRound{"ResultRoundKEY", "icons/goal_push", Palette::kGreen};
constexpr Result kLevel{"ResultLevelKEY", "ui/jump", Palette::kMagenta};
constexpr Result kExperience{"ResultExpKEY", "ui/exp_pack", Palette::kBlue};
constexpr Result kCoins{"ResultCoinsKEY", "ui/coin", kWhite};

// Returns the card's number, whose parent is the card.
Text& AddCard(Node& page, const Result& result, const Place& place,
              Color edge = Palette::kPanelEdge) {
  // Icon, caption and number hang from the top edge, so a card can be shorter where nothing
  // follows them: 440 with a "Best" line at its foot, 380 on the reward page.
  Node& card = AddPanel(page, result.key, place, edge).GetNode();
  const float width = place.size.x - 40;
  AddIcon(card, "Icon", result.picture, {{0, -85}, {96, 96}, Anchor::kTop}, result.tint);
  AddLabel(card, result.key, {{0, -170}, {width, 54}, Anchor::kTop}, FontSize::kBody,
           Palette::kFaintText)
      .wrap = false;
  Text& number = AddText(card, "Number", {{0, -270}, {width, 140}, Anchor::kTop}, kNumberSize);
  number.weight = Font::Weight::Bold;
  number.wrap = false;
  return number;
}

// Holds only while AddCard puts the number directly under the card; a node wrapped round the text
// would be returned instead.
Node& CardOf(const Text& number) { return *number.GetNode().Parent(); }

// Takes 0.3 seconds from `at`, so the clip has to last at least that long after its latest pop.
void PopUp(Clip& clip, Node& node, float at) {
  clip.Fade(node, {{at, 0}, {at + 0.15f, 1}})
      .Scale(node, {{at, 0.7f}, {at + 0.3f, 1, Ease::OutBack}});
}

// For nodes that are switched on at some later time: the pop belongs to the node's own player and
// starts when the node is enabled, whatever the page's clip is doing.
void PopWhenShown(Node& node) {
  auto& player = node.Add<ClipPlayer>();
  player.playOnEnable = true;
  PopUp(player.AddClip("Pop", 0.3f), node, 0);
}

Node& AddBestMark(Node& card) {
  Node& mark = AddRect(card, "NewBest", {{0, 6}, {270, 58}, Anchor::kTop});
  mark.Add<Image>(Palette::kYellow, 29.f);
  AddIcon(mark, "Crown", "ui/best", {{42, 0}, {40, 40}, Anchor::kLeft}, Palette::kNavy);
  AddLabel(mark, "NewBestKEY", {{22, 0}, {180, 50}}, FontSize::kSmall, Palette::kNavy).weight =
      Font::Weight::Bold;
  PopWhenShown(mark);
  return mark;
}

// The cards come at the end of the form's opening clip, just before they are counted up.
void AddRecordPage(Node& form, GameOverForm& over, Clip& opening) {
  Node& page = AddRect(form, "Records", {});
  over.m_RecHolder = page;
  // The pairs hold references to the form's own arrays, so the handles assigned in the loop land
  // in the form. The order here also sets each card's place and its index in m_BestObjs.
  const std::pair<Result, GameOverForm::RecordTexts&> columns[] = {
      {kSkillPoints, over.m_SKPointsTxt},
      {kRound, over.m_RoundTxt},
      {kLevel, over.m_PlayerLvTxt},
      {kExperience, over.m_ALLExpTxt}};
  for (int i = 0; const auto& [result, texts] : columns) {
    // Centres fall at -630, -210, 210 and 630, which keeps the row centred with gaps of 40. A
    // fifth column would need a new offset in place of 1.5.
    texts[0] = AddCard(page, result, {{(i - 1.5f) * kCardStep, -20}, kCardSize});
    Node& card = CardOf(*texts[0]);
    texts[1] = AddText(card, "Best", {{0, 56}, {340, 50}, Anchor::kBottom}, FontSize::kBody,
                       Palette::kFaintText);
    over.m_BestObjs[i] = AddBestMark(card);
    // The last card starts at 2.45 + 0.24 = 2.69 and is done at 2.99, just inside the opening
    // clip's 3 seconds. A longer stagger needs a longer clip.
    PopUp(opening, card, 2.45f + 0.08f * i);
    ++i;
  }

  Node& holder = AddRect(page, "Next", {{0, kButtonsY}, {}});
  over.m_BackBtn =
      AddButton(holder, "BtnNext", {{}, {440, 116}}, "NextKEY", ButtonStyle::Primary, "ui/next");
  over.m_BackBtn->onClick.Add(over, [&over] { over.OnNextClick(); });
}

void AddExits(Node& page, GameOverForm& over) {
  constexpr Vec2 kSize{520, 116};
  Node& row = AddRect(page, "Buttons", {{0, kButtonsY}, {}});
  over.m_BtnsHolder = row;
  over.m_HomeBtn =
      AddButton(row, "BtnHome", {{-290, 0}, kSize}, "CollectKEY", ButtonStyle::Cancel, "ui/home");
  over.m_DoubleBtn =
      AddButton(row, "BtnDouble", {{290, 0}, kSize}, "", ButtonStyle::Primary, "ui/advert");
  // The button is made with an empty key, and its caption is handed to the form, which can then
  // set the wording itself.
  over.m_AdBtnTxt = over.m_DoubleBtn->GetNode().Find("Caption").Get<Text>();
  over.m_HomeBtn->onClick.Add(over, [&over] { over.Back(); });
  over.m_DoubleBtn->onClick.Add(over, [&over] { over.OnGetDoubleClick(); });
  PopWhenShown(row);
}

// Spells out the sum term by term: skill points + round + level = coins.
void AddRewardPage(Node& form, GameOverForm& over) {
  // Cards start at 0, 0.22, 0.44 and 0.66 seconds, so the last has settled by 0.96, before the
  // clip ends at 1.3.
  constexpr float kTermSeconds = 0.22f, kEndSeconds = 1.3f;
  constexpr float kTermStep = 440;
  Node& page = AddRect(form, "Reward", {});
  auto& helper = page.Add<AnimEventHelper>();
  over.m_EventHelper = helper;
  over.m_FAAnim = page.Add<ClipPlayer>();
  Clip& clip = over.m_FAAnim->AddClip("Sum", kEndSeconds);

  struct Term {
    const char* sign;
    Result result;
    // A reference to the form's handle, through which the loop below fills it in.
    Handle<Text>& number;
    Color edge = Palette::kPanelEdge;
  };
  const Term terms[] = {{nullptr, kSkillPoints, over.m_FASKPointsTxt},
                        {"+", kRound, over.m_FARoundTxt},
                        {"+", kLevel, over.m_FALvTxt},
                        {"=", kCoins, over.m_CoinNumTxt, Palette::kYellow}};
  for (int i = 0; const Term& term : terms) {
    const Place place{{(i - 1.5f) * kTermStep, -20}, {330, 380}};
    term.number = AddCard(page, term.result, place, term.edge);
    Node& card = CardOf(*term.number);
    if (term.sign) {
      // Half a step to the left of the card's centre is midway between two cards: for the second,
      // at -220, the sign stands at -440, between -660 and -220.
      AddText(card, "Sign", {{-kTermStep / 2, 0}, {}}, FontSize::kTitle).SetText(term.sign);
    }
    PopUp(clip, card, kTermSeconds * i);
    ++i;
  }
  // Has to follow the loop, which is what gives this handle its text.
  over.m_CoinNumTxt->color = Palette::kYellow;
  // The sum event comes at 0.66, the moment the coins card begins to pop, and the exit event at
  // the very end of the clip, after all the cards have settled.
  clip.Call(3 * kTermSeconds, [&helper] { helper.OnAnimEventCall(GameOverForm::kSumEvent); })
      .Call(kEndSeconds, [&helper] { helper.OnAnimEventCall(GameOverForm::kExitEvent); });
  AddExits(page, over);
}

// The title slams onto a band across the arena, lingers while the light fails, and then rises to
// make room for the results.
void AddTitle(Node& form, Clip& opening) {
  Node& veil = AddVeil(form, 0.86f).GetNode();
  Node& title = AddRect(form, "Title", {});
  Node& band = AddRect(title, "Band", {{}, {4000, 280}});
  band.Add<Image>(Palette::kNavy.WithAlpha(0.8f));
  AddCover(band, "Edge").Add<Image>(Palette::kRed, 0.f, 4.f);
  Node& glow =
      AddIcon(title, "Glow", "fx/glow", {{}, {1700, 440}}, Palette::kRed.WithAlpha(0.3f)).GetNode();
  glow.Get<Image>().keepAspect = false;
  Node& words =
      AsTitle(AddLabel(title, "GameOverKEY", {{}, {1500, 240}}, 170, Palette::kRed)).GetNode();

  // The impact is at 0.5 seconds, where the words reach their size, the flash peaks and the glow
  // begins. The words scale on their own node until 2 and the title that holds them scales from
  // then on, so the two never overlap. The rise ends at 2.6, shortly after the first record card
  // starts at 2.45; move one and the other must follow.
  opening.Fade(veil, {{0, 0}, {2.4f, 1}})
      .Stretch(band, {{0, {1, 0}}, {0.3f, {1, 1}, Ease::OutCubic}})
      .Fade(band, {{1.9f, 1}, {2.2f, 0}})
      .Fade(glow, {{0.5f, 0}, {0.55f, 1}, {1.2f, 0.4f}, {1.9f, 0.9f}, {2.6f, 0.5f}})
      .Fade(words, {{0.25f, 0}, {0.5f, 1}})
      .Flash(words, {{0.45f, 0}, {0.5f, 1}, {0.9f, 0}})
      .Scale(words, {{0.25f, 2.4f}, {0.5f, 0.94f, Ease::InQuad}, {2, 1, Ease::OutQuad}})
      .Move(title, {{2, {0, 0}}, {2.6f, {0, 370}}})
      .Scale(title, {{2, 1}, {2.6f, 0.7f}});
}

}  // namespace

void BuildGameOverForm(Node& form) {
  auto& over = form.Add<GameOverForm>();
  // The title and the record page both write into this clip, so it is made before either.
  Clip& opening = form.Add<ClipPlayer>().AddClip("Open", 3);
  AddTitle(form, opening);
  AddRecordPage(form, over, opening);
  AddRewardPage(form, over);
}

}  // namespace ringfall
