/*
 * Keeps a row's slider, number and buttons together. A click changes the slider by one and reports
 * it through an event; SetintrBtn, called from outside with the points left, enables the buttons.
 */
#include "ui/widgets/attribute_rows.h"

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "foundation/to_text.h"

namespace ringfall {

void AttributeSlider::OnCreate() {
  mAddBtn->onClick.Add(*this, [this] { OnAddBtnClick(); });
  mSubBtn->onClick.Add(*this, [this] { OnSubBtnClick(); });
  mValueTxt->SetText("0");
}

void AttributeSlider::OnAddBtnClick() {
  if (GameMgr::Instance()->GetPlayerSPs() > 0) Step(1);
}

void AttributeSlider::OnSubBtnClick() {
  if (mSlider->Value() > 0) Step(-1);
}

void AttributeSlider::Step(int points) {
  mSlider->SetValue(mSlider->Value() + static_cast<float>(points));
  // The text is updated by hand, before the listeners hear of the change.
  OnSliderChange();
  (points > 0 ? OnAddAtrb : OnSubAtrb)(mAtrbType, points);
}

void AttributeSlider::OnSliderChange() { mValueTxt->SetText(ToText(mSlider->Value())); }

void AttributeSlider::SetintrBtn(int sp) {
  mAddBtn->interactable = sp > 0;
  mSubBtn->interactable = mSlider->Value() > 0;
}

void PlayerAtrbContent::SetState(const PlayerUpGrdCfg::Cfg& cfg, const PlayerAtrbLevel& atrb) {
  m_Txt->SetText(cfg.Description);
  // A share of the highest level, so SkillMaxLv itself gives 1.
  m_Sld->SetValue(static_cast<float>(atrb.Lv) / Const::SkillMaxLv);
}

}  // namespace ringfall
