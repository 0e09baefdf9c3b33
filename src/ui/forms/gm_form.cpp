/*
 * Carries out the cheat panel's buttons on the running game. InGame guards the ones that touch the
 * player, and the stricter CanWinRound guards the ones that end a round, while adding coins needs
 * neither.
 */
#include "ui/forms/gm_form.h"

#include <charconv>
#include <optional>

#include "battle/player/player_ctrl.h"
#include "battle/rounds/game_mgr.h"
#include "ui/forms/game_form.h"
#include "ui/forms/pause_form.h"
#include "ui/forms/player_assets_form.h"
#include "ui/ui_mgr.h"

namespace ringfall {
namespace {

constexpr int kSkillPoints = 5;
constexpr int kCoins = 500;
constexpr float kHeal = 2;
constexpr float kDamage = 5;
constexpr float kDamageFromX = -1;

GameMgr& Game() { return *GameMgr::Instance(); }
bool InGame() { return UIMgr::GameForm->IsOpen() && !Game().CurPlayerObj().IsDead(); }

// Nobody listens for a round's end during its intro.
bool CanWinRound() {
  // The order matters: the wave is looked at only once a game is known to be running.
  return InGame() && Game().IsGameRunning() && Game().CurWave->OnRoundOver.Count() > 0;
}

// The whole text has to be a number of at least 1: "12" gives 12, while "", "0", "12a" and a
// number too large for an int give nothing.
std::optional<int> ParseRound(std::string_view text) {
  int round = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, round);
  if (error != std::errc() || end != last || round < 1) return std::nullopt;
  return round;
}

}  // namespace

void GMForm::InitForm() {
  BaseForm::InitForm();
  m_Panel->SetActive(false);
}

void GMForm::WinThisRound() {
  if (!CanWinRound()) return;
  Game().CurWave->DoRoundOver();
  m_Panel->SetActive(false);
}

void GMForm::SkipToLv() {
  const std::optional<int> round = ParseRound(m_Inpfld->GetText());
  if (!round || !CanWinRound()) return;
  // Set before the round is won, so that the new number is in place when the round's end is
  // announced.
  Game().GMSetRoundNum(*round);
  WinThisRound();
}

void GMForm::Add5SKP() {
  if (InGame()) Game().CurPlayerObj().AddSkillPoint(kSkillPoints);
}

void GMForm::Add500Coin() {
  PlayerServers::Init().AddCoin(kCoins);
  UIMgr::PlayerAssetsForm->SetCoinNum();
}

void GMForm::AddPlayerHP() {
  if (InGame()) Game().CurPlayerObj().Heal(kHeal);
}

void GMForm::SubPlayerHP() {
  // A death under the pause form would leave that form over the results.
  if (InGame() && !UIMgr::PauseForm->IsOpen()) Game().CurPlayerObj().TakeDmg(kDamage, kDamageFromX);
}

}  // namespace ringfall
