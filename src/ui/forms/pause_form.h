#pragma once

#include "engine/canvas/controls.h"
#include "ui/forms/base_form.h"

namespace ringfall {

// The menu over a paused game: resume, open the settings, or leave for the home screen.
class PauseForm : public BaseForm {
 public:
  // Set by the scene.
  Handle<Text> RoundTxt;
  Handle<Button> m_ResumeBtn, m_SettingBtn, m_HomeBtn;

  void Open() override;
  void Close() override;

  void OnResumeClick();
  void OnBackHomeClick();
  // The pause form stays open below.
  void OpenSetting();
};

}  // namespace ringfall
