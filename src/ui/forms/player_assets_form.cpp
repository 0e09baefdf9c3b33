/*
 * Shows the coin total and plays the coins flying into it. The animation bursts the reward's
 * coins, then the advert's if there was one, sends both to the counter together, and finally
 * updates the number and hides the coins. It takes 0.2 + 0.5 + 0.8 = 1.5 seconds, or 2 with the
 * advert's burst.
 */
#include "ui/forms/player_assets_form.h"

#include "battle/progression/player_servers.h"
#include "engine/core/random.h"
#include "engine/time/tweens.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/util_base.h"

namespace ringfall {
namespace {

constexpr float kLeadInSeconds = 0.2f;
constexpr float kBurstRadius = 200;
constexpr float kBurstSeconds = 0.4f;
constexpr float kBurstPause = 0.5f;
constexpr float kFlightSeconds = 0.8f;
constexpr int kFlightPoints = 10;

void Gather(const PlayerAssetsForm::Coins& coins) {
  for (const Handle<UiRect>& coin : coins) {
    // A tween still running would move the coin off again after the reset.
    coin->GetNode().KillTweens();
    coin->SetAnchoredPosition({});
  }
}

void Burst(Node& holder, const PlayerAssetsForm::Coins& coins, std::string_view sound) {
  holder.SetActive(true);
  SoundMgr::Instance()->PlaySound(sound);
  Gather(coins);
  for (const Handle<UiRect>& coin : coins) {
    Node& node = coin->GetNode();
    const Vec3 offset(CosmeticRandom().InUnitDisc() * kBurstRadius);
    MoveLocalTo(node, node.LocalPosition() + offset, kBurstSeconds).WithEase(Ease::OutCubic);
  }
}

}  // namespace

void PlayerAssetsForm::Open() {
  BaseForm::Open();
  HideAllFlyCoins();
}

void PlayerAssetsForm::SetCoinNum() { SetCoinNum(PlayerServers::Init().Data.CoinNum); }

void PlayerAssetsForm::SetCoinNum(int coin) { m_CoinTxt->SetText(ToText(coin)); }

void PlayerAssetsForm::HideAllFlyCoins() {
  m_ADCoinsHolder->SetActive(false);
  m_CoinsHolder->SetActive(false);
  Gather(m_Coins);
  Gather(m_ADCoins);
}

Task PlayerAssetsForm::ShowAddCoinAnim(bool seeAD) {
  co_await Delay(kLeadInSeconds);
  Burst(*m_CoinsHolder, m_Coins, "ADDCOIN");
  // Half a second covers the 0.4 seconds of the burst, so the coins rest a moment before the next
  // move starts.
  co_await Delay(kBurstPause);
  if (seeAD) {
    Burst(*m_ADCoinsHolder, m_ADCoins, "ADDCOIN2");
    co_await Delay(kBurstPause);
  }
  FlyToCounter(m_Coins);
  if (seeAD) FlyToCounter(m_ADCoins);
  // FlyToCounter only starts the tweens, so the wait for the landing is here.
  co_await Delay(kFlightSeconds);
  SetCoinNum();
  HideAllFlyCoins();
}

void PlayerAssetsForm::FlyToCounter(const Coins& coins) const {
  const Vec3 counter = m_CoinTxt->GetNode().Position();
  for (const Handle<UiRect>& coin : coins) {
    Node& node = coin->GetNode();
    MoveAlong(node, UtilBase::Vector3Util::Bezier2Path(node.Position(), counter, kFlightPoints),
              kFlightSeconds)
        .WithEase(Ease::OutCubic);
  }
}

}  // namespace ringfall
