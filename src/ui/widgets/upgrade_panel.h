#pragma once

#include <array>
#include <string>

#include "battle/progression/kinds.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"
#include "engine/canvas/controls.h"
#include "foundation/anim_event_helper.h"
#include "foundation/platform/platform_types.h"

namespace ringfall {

// One attribute in the shop. Its three passive levels, numbered 0 to 2 by `id`, stand on a scale
// at the attribute levels that unlock them, and a purchase moves one of them a step down.
class UpgradePanel : public Component {
 public:
  static constexpr int kLevels = 3;
  // Canvas units per attribute level on the scale.
  static constexpr int OneGrid = 66;

  // Set by the scene. The marker m_Arr and the level buttons share a parent.
  Handle<Image> m_Icon, m_Arr, m_RedDot;
  Handle<Text> m_SkName, m_SkTitle, m_SkTxt1, m_SkTxt2, m_CoinNum;
  Handle<Button> m_GetBetterBtn;
  std::array<Handle<Text>, kLevels> m_SkBtnTxts;
  std::array<Handle<Toggle>, kLevels> m_SkTogs;
  // The texts follow a new selection at this clip's event.
  Handle<ClipPlayer> m_InPanelAnim;
  Handle<AnimEventHelper> m_Helper;

  void InitState(PlayerAtrbType typ);
  PlayerAtrbType Type() const { return m_Type; }
  bool IsOn() const { return m_IsOn; }
  // The attribute level at which passive level `id` unlocks, from the profile.
  int GetIntensify(int id) const;

  void SetBtnPos();
  void SetTxts(int id);
  void SetCurCost(int num);
  void SetActRedDot(bool b) { m_RedDot->GetNode().SetActive(b); }
  void ResetPanelAnim() { m_InPanelAnim->Play(); }

  void OnLangChanges();
  void OnAnimEvent(const std::string& /*s*/) { SetTxts(m_CurSelectID); }
  void OnTogClick(bool b);
  void OnSelectSkBtnClick(bool b, int id);

  // A purchase, in order: the question, the effect, the payment.
  void OnBetterBtnClick();
  void ShowUpLvSeccussAnim();
  void OnUpLvSeccuss();

  static void ADToGetCoins();
  static void OnCoinAdResult(int type, CallBackStatus status);

  void OnDisable() override;

 private:
  bool IsForSale(int id) const;
  int PriceOf(int id) const;
  void MoveMarker();
  void ReportLevel(const char* event, int id) const;

  Handle<ClipPlayer> m_Anim;
  Handle<Toggle> m_Tog;
  std::array<Handle<ParticleEmitter>, kLevels> m_SkTogPtcs;

  PlayerAtrbType m_Type{};
  std::array<std::string, kLevels> m_SkillSubs;
  bool m_IsOn = false;
  int m_CurSelectID = 0;
  int m_CurCost = 0;
  // The level that the player was last asked to confirm.
  int m_OfferedID = 0;
};

}  // namespace ringfall
