#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/progression/configs.h"
#include "engine/canvas/controls.h"
#include "ui/forms/base_form.h"

namespace ringfall {

class PlayerAtrb6Poly;
class PlayerGameRunningData;
class ShapeLineSld;

// The reward at the end of the hold bar, and the badge that pops up when it is won.
struct ExpUIPack {
  Handle<Node> Holder, Vaule;

  void Reset() const;
  void SetOn() const;
};

// The screen of a running game: the player's values, the round's banner and bars, the attribute
// chart and the on-screen controls. It only shows what it is given.
class GameForm : public BaseForm {
 public:
  // --- Set by the scene ---

  // The stick's area with the jump button, and the ring round the stick.
  Handle<Node> m_PlayerCtrlUI, m_OuterCtrlHUD;
  Handle<Button> m_PauseBtn;
  Handle<ShapeLineSld> m_PlayerHPSld;
  Handle<Text> m_PlayerHPTxt;
  Handle<Slider> m_PlayerExpSld;
  Handle<Text> m_PlayerExpTxt;
  Handle<Node> m_BossUIObj;
  Handle<ShapeLineSld> m_BossHPSld, m_BossShieldSld;
  Handle<Node> m_HoldUIObj;
  Handle<ShapeLineSld> m_HolderSld;
  Handle<Image> m_Arrow;
  ExpUIPack m_ExpPack;
  Handle<ClipPlayer> m_TopIntroAnim;
  Handle<Text> m_RoundTitleTxt, m_RoundNumTxt;
  Handle<Image> m_RoundIcon;
  Handle<Image> m_PlayerHurtImg, m_PlayerSpeedImg;
  Handle<Node> m_UpIcon, m_DownIcon;
  Handle<Text> m_PlayerLvTxt, m_PlayerSkillPointsTxt;
  Handle<PlayerAtrb6Poly> Player6Poly;
  // The special upgrades' icons and descriptions: a child for each, in the order of their kinds.
  Handle<Node> SPSkillHolder, SPSkillDetailHolder;
  // Where a finger may land to work the stick, and the stick itself, which is wherever that finger
  // landed and otherwise rests at the bottom left.
  Handle<UiRect> m_TouchAera, m_JsTrans;
  Handle<UiRect> m_JsIner, m_JsArrow;
  // The jump button's whole touch area, centred on its picture.
  Handle<UiRect> m_JumpBtn;
  // Lies on the skill points, as a direct child of the form.
  Handle<UiRect> expUITrans;

  // --- The form, the player's values and the controls (game_form.cpp) ---

  void InitForm() override;
  void Open() override;
  void Close() override;
  void PlayOpenAnim() { m_OpenAnim->Play(); }
  void CloseAllSupUI();

  // `b` animates the change.
  void ShowPlayerHP(float hp, float max, bool b);
  // A whole value as it is, any other with one decimal.
  static std::string FormatFloat(float value);
  void ShowPlayerExp(float ex, float allexp);
  void ShowPlayerLv(int lv);
  void ShowSkillPoint(int p);
  void ShowPlayerAtrbs(const PlayerUpGrdCfg& cfg, const PlayerGameRunningData& run);
  // Previews a level on the chart; `sub` marks it as a loss.
  void Set6PolyTestValue(PlayerAtrbType type, int value, bool sub);
  void ShowPlayerHurt();
  void SetActSpeedUpImg(bool b);
  // In the space of UIMgr::ItemFlyForm.
  Vec2 ExpUIPos() const;

  // Throws when `taken` lacks a special upgrade.
  void ShowSPSkils(const OrderedMap<UpgradeType, bool>& taken);
  void SetSPSkillTest(UpgradeType type);
  void SetSPSkillTestOff(UpgradeType type);

  // Without the controls, the special upgrades' descriptions take the place of their icons.
  void SetActCtrlUI(bool b);
  void SetActPauseBtn(bool b);
  void IsJSDownHolder(bool b);
  void OnPauseClick();
  void OnPauseResume() { SetActCtrlUI(true); }
  void OnJsTouchDown(Vec2 screenPoint);
  void OnJsTouchUp();
  void OnJsMove(Vec2 direction, Vec2 thumb);

  // --- The banner and the objectives' bars (game_form_round.cpp) ---

  void ShowRoundNum(int round);
  void SetTitleTxt(std::string s);
  void ShowCountDown(int count);
  void ShowKilled(int count, int max);
  void SetHoldCountDown(float f);
  // `str` is the objective's goal, or empty when it has none.
  Task ShowRoundStartTxt(GameCfg::RoundSubTxtCfg cfg, RoundType type, std::string str,
                         CancelToken token);
  Task ShowRoundOverTxt(CancelToken token);

  void ActHoldUI();
  // `b` says whether the player is inside the zone.
  void SetHoldProgess(float f, bool b);
  // It hides the bar in the end even when the token is cancelled.
  Task ShowHoldOverTxt(CancelToken token);
  // The world point behind the reward pack.
  Vec3 GetExpPackUIPos(int id) const;

  void SetBossUIAct(bool b);
  void SetBossHP(float f);
  void SetBossShield(float f);
  void StartBossHPUI();

 private:
  void ShowSPSkillDetail(UpgradeType type);
  // The language can be changed from the pause form, in the middle of a round.
  void Translate();

  Tween m_TwnHurt;
  Vec3 m_JsStartPos;
  int m_Round = 0;
  // Words the objective anew, for as long as that is what the title shows.
  std::function<std::string()> m_Objective;
  std::vector<Handle<Node>> m_ExtraSkilObjs, m_ExtraSkilDetailObjs;
  std::vector<Handle<Text>> m_ExtraSkilSubs;
};

}  // namespace ringfall
