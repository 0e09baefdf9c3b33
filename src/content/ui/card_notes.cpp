#include "content/ui/card_notes.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/player/player_ctrl.h"
#include "battle/rounds/game_mgr.h"
#include "content/ui/hud.h"
#include "foundation/util_base.h"
#include "ui/forms/random_cards_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/card_btn.h"

namespace ringfall {
namespace {

using UtilBase::LangUtil::GetStr;

constexpr float kBackgroundFrameOpacity = 0.3f;

// Each takes the value before and after.
const OrderedMap<PlayerAtrbType, const char*> kChangeKeys{
    {PlayerAtrbType::MaxHP, "CardHealthKEY"},        {PlayerAtrbType::WpDmg, "CardDamageKEY"},
    {PlayerAtrbType::WpFireRate, "CardFireRateKEY"}, {PlayerAtrbType::BallingTims, "CardBallKEY"},
    {PlayerAtrbType::WpFireRange, "CardRangeKEY"},   {PlayerAtrbType::MoveSpeed, "CardSpeedKEY"}};

// Without the rounding noise in a float's last digits.
std::string Number(float value) { return fmt::format("{:g}", value); }

std::string EffectOf(const CardBtn& card) {
  const GameMgr& game = *GameMgr::Instance();
  const PlayerCtrl& player = game.CurPlayerObj();
  if (!card.Data()) {
    const float healed = std::min(player.CurHP() + card.HealHP(), player.MaxHP());
    return GetStr("CardHealKEY", GameForm::FormatFloat(player.CurHP()),
                  GameForm::FormatFloat(healed));
  }
  if (IsSpecial(card.Data()->UpType)) return GetStr("CardSpecialKEY");
  if (card.IsGainMaxed()) return GetStr("CardMaxedKEY");
  if (card.IsLossTooDeep()) return GetStr("CardTooLowKEY");

  std::string text;
  for (const auto& [type, num] : card.Data()->PlayerAtrbUpgrade) {
    const PlayerUpGrdCfg::Cfg& rule = game.PlayerCfg.GetAtrb(type);
    const int lv = player.PGRData().GetPlayerDataAtrb(type)->Lv;
    // A trade-off card gives each change a line of its own, where it can be read at a fair size.
    if (!text.empty()) text += "\n";
    text += GetStr(kChangeKeys.At(type), Number(rule.ValueAt(lv)), Number(rule.ValueAt(lv + num)));
  }
  return text;
}

// Null when nothing keeps the card from being bought.
const char* ObstacleKey(const CardBtn& card) {
  if (card.IsGainMaxed()) return "CardMaxedKEY";
  if (card.IsLossTooDeep()) return "CardTooLowKEY";
  return card.CanPay() ? nullptr : "CardNoPointsKEY";
}

// The heal card stays selected when the player goes on to look at another card.
bool IsInBackground(const CardBtn& card) {
  return !card.Data() && std::ranges::any_of(UIMgr::RandomCardsForm->m_Cards,
                                             [](const auto& other) { return other->IsSelected(); });
}

}  // namespace

// A card of one line of numbers keeps its title above them; one of two lines shares its height
// between its two-line title and them.
void CardNotes::ShareTheFace(const CardBtn& card) const {
  constexpr float kSingleTitleY = 16, kSingleTitleHeight = 76;
  constexpr float kSingleEffectY = -41, kSingleEffectHeight = 42;
  constexpr float kMargin = 12, kTitleShare = 0.52f;
  UiRect& title = card.m_Txt->Rect();
  UiRect& numbers = effect->Rect();
  const auto place = [](UiRect& rect, float y, float height) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y})
        .SetSizeDelta({rect.SizeDelta().x, height});
  };
  if (effect->GetText().find('\n') == std::string::npos) {
    place(title, kSingleTitleY, kSingleTitleHeight);
    place(numbers, kSingleEffectY, kSingleEffectHeight);
    return;
  }
  const float half = GetNode().Get<UiRect>().Size().y / 2 - kMargin;
  const float split = half - 2 * half * kTitleShare;
  place(title, (half + split) / 2, half - split);
  place(numbers, (split - half) / 2, split + half);
}

void CardNotes::OnLateFrame() {
  const CardBtn& card = GetNode().Get<CardBtn>();
  effect->SetText(EffectOf(card));
  ShareTheFace(card);

  const char* obstacle = ObstacleKey(card);
  hint->SetText(GetStr(obstacle ? obstacle : "CardBuyKEY"));
  hintPlate->color = obstacle ? Palette::kOrange : Palette::kYellow;
  const bool inBackground = IsInBackground(card);
  hintPlate->GetNode().SetActive(!inBackground);
  frame->color.a = inBackground ? kBackgroundFrameOpacity : 1;

  if (!specialIcon) return;
  const bool special = card.Data() && IsSpecial(card.Data()->UpType);
  specialIcon->GetNode().SetActive(special);
  if (special) specialIcon->sprite = Sprite::Load(SpecialUpgradePicture(card.Data()->UpType));
}

}  // namespace ringfall
