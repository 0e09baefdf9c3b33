#pragma once

#include "battle/progression/configs.h"
#include "battle/progression/player_data.h"
#include "engine/canvas/controls.h"
#include "foundation/common.h"

namespace ringfall {

// A row of the attribute form: the points put into one attribute, with plus and minus buttons.
class AttributeSlider : public Component {
 public:
  // Set by the scene.
  Handle<Slider> mSlider;
  Handle<Text> mValueTxt;
  Handle<Button> mAddBtn, mSubBtn;
  PlayerAtrbType mAtrbType{};

  // With +1 and with -1, after the change.
  Event<PlayerAtrbType, int> OnAddAtrb, OnSubAtrb;

  void OnCreate() override;
  void OnAddBtnClick();
  void OnSubBtnClick();
  void OnSliderChange();
  // With the skill points that are left.
  void SetintrBtn(int sp);

 private:
  void Step(int points);
};

// An attribute's description beside a bar for its level.
class PlayerAtrbContent : public Component {
 public:
  Handle<Text> m_Txt;
  Handle<Slider> m_Sld;
  Handle<Image> m_ImgSkilled;

  void SetState(const PlayerUpGrdCfg::Cfg& cfg, const PlayerAtrbLevel& atrb);
};

}  // namespace ringfall
