#pragma once

#include <optional>

#include "battle/progression/upgrade_data.h"
#include "engine/canvas/controls.h"
#include "engine/core/restart.h"
#include "foundation/common.h"
#include "foundation/platform/platform_types.h"

namespace ringfall {

class ExpFlyItem;

// One card of the card screen: an attribute card, the special upgrade or the heal. A first tap
// selects and previews it, and a second one buys it. A card that the player cannot pay for may be
// locked, which keeps it through later deals. The card, its button and its rect share one node.
class CardBtn : public Component {
 public:
  // The icon beside the selected card that shows its cost.
  static inline Handle<ExpFlyItem> expitem;
  // Some card is locked; only one can be.
  static inline bool LockSelected = false;

  // Set by the scene. The heal card needs only its text and its button.
  Handle<Text> m_Txt, m_SPTxt;
  Handle<Image> m_Img, m_Skillicon, m_SubSkillicon, m_TogBG;
  Handle<Node> m_SubSkillHolder;
  // Its node's state machine takes the triggers "Selected" and "DeSelect".
  Handle<Button> m_Btn;
  Handle<Toggle> m_LockTog;

  bool m_Locked = false;

  void OnCreate() override;
  void OnEnable() override;

  // Empty on the heal card.
  const std::optional<UpgradeData>& Data() const { return m_Data; }
  // 0 on every card but that one.
  float HealHP() const { return m_HealHP; }
  bool IsSelected() const { return clickTimes > 0; }
  bool CanPay() const;
  // An attribute card is refused when what it raises is at the top, or what it lowers too low.
  bool IsGainMaxed() const;
  bool IsLossTooDeep() const;

  // A locked card ignores these four.
  void SetState(PlayerAtrbType type, int num) { SetUpgradeData(UpgradeData(type, num)); }
  void SetState(const UpgradeData& data) { SetUpgradeData(data); }
  void SetUpgradeData(const UpgradeData& data);
  void SetExtraUpgrade(const UpgradeData& data);
  void SetHealPlayer(float hp);

  void OnBtnOnceClick();
  void OnHealBtnOnceClick();
  void OnBtnTwiceClick();
  void OnHealTwiceClick();
  // Deselects.
  void SetClick0();
  // After the card is bought: raises OnPlayerSelectCard.
  void OnSelectComplet();

  void SetLock(bool b) { m_Locked = b; }
  // Offers the lock, unless another card has it.
  void SetLockTog();
  void SetLockThisData(bool isLock);

  static void SetExpFly(Vec3 pos);
  static void DesFlyExpItem();

  static void ShowNoSPChackBox();
  static void ADToGetSPs();
  static void OnSkillPointAdResult(int adType, CallBackStatus status);

 private:
  void Fill(const UpgradeData& data, int cost);
  void Preview() const;
  void Select();
  void Animate(std::string_view trigger) const;
  Vec3 CostPosition(Vec3 offset) const;
  bool CanPayElseOffer() const;
  void TakeSpecialUpgrade();
  void TakeAttributes();

  // The confirm box is offering the advert for a skill point.
  static inline bool s_OfferOpen = false;
  static const ResetOnRestart kReset;

  int clickTimes = 0;
  std::optional<UpgradeData> m_Data;
  // Its slot in the row.
  int m_ID = -1;
  float m_HealHP = 0;
  int m_NeedSPs = 0;
};

}  // namespace ringfall
