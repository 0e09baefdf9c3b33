#pragma once

#include <array>
#include <string>

#include "battle/progression/player_servers.h"
#include "engine/canvas/controls.h"
#include "foundation/anim_event_helper.h"
#include "foundation/platform/platform_types.h"
#include "ui/forms/base_form.h"

namespace ringfall {

// The results of a lost game. The first page counts up its record beside the best one; the second
// sums the coin reward, which is paid once: when the player leaves, or when the program quits
// before that. The game's run save is gone by the time this opens.
class GameOverForm : public BaseForm {
 public:
  // The events of the second page's clip.
  static constexpr char kSumEvent[] = "SETTXT";
  static constexpr char kExitEvent[] = "EXIT";

  // This game's value, then the best.
  using RecordTexts = std::array<Handle<Text>, 2>;

  // Set by the scene. m_BackBtn is the first page's way on.
  Handle<Button> m_BackBtn, m_DoubleBtn, m_HomeBtn;
  RecordTexts m_SKPointsTxt, m_RoundTxt, m_PlayerLvTxt, m_ALLExpTxt;
  Handle<Text> m_FASKPointsTxt, m_FARoundTxt, m_FALvTxt;
  Handle<Text> m_CoinNumTxt, m_AdBtnTxt;
  // Skill points, round, level and experience.
  std::array<Handle<Node>, 4> m_BestObjs;
  Handle<Node> m_BtnsHolder, m_RecHolder;
  Handle<AnimEventHelper> m_EventHelper;
  Handle<ClipPlayer> m_FAAnim;

  Task Open(PlayerRecord record, PlayerRecord best);
  void Open() override;
  void Close() override;

  void SetActNextBtn(bool b);
  void OnNextClick();
  void OnAnimEvent(const std::string& e);
  void SetCoinTxt();

  void OnGetDoubleClick();
  void OnDoubleCoinAdResult(CallBackStatus status);
  void ADBack();
  void Back();
  // The reward, once, if the player has not left yet.
  void PayOnQuit();
  // The coins that the game earned: its one-based round, unspent skill points and level.
  int Reward() const { return round + skps + lv; }

 private:
  void PayAndLeave(bool seeAD);
  void Pay(int coins);

  int round = 0, skps = 0, lv = 0;
  int coin = 0;
  bool m_Paid = true;
  // Cancelled on closing, so that a late advert reply cannot pay for this game or the next.
  CancelSource m_Visit;
};

}  // namespace ringfall
