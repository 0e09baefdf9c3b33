#pragma once

#include "battle/progression/skill_prop.h"
#include "engine/canvas/controls.h"
#include "ui/forms/base_form.h"

namespace ringfall {

// The two volumes. A change is heard at once and saved when the form closes.
class SettingForm : public BaseForm {
 public:
  // Set by the scene.
  Handle<Slider> m_MusicSld, m_SoundSld;
  Handle<Image> m_MusicMute, m_SoundMute;
  Handle<Button> m_BackBtn;

  // Opened when this form closes. The pause form leaves it empty and stays open beneath.
  Handle<BaseForm> m_BackToForm;

  void InitForm() override;
  void Open() override;
  void Open(BaseForm& from);
  void Close() override;

  void OnMusicBarChange(float v);
  void OnSoundBarChange(float v);
  // Clicks at every few changes, so that the player hears the new volume.
  void ConstentPlay();

 private:
  static constexpr float kChangesPerClick = 5;

  SkillProp tmpSp{kChangesPerClick};
};

}  // namespace ringfall
