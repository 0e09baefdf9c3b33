#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls.h"
#include "ui/forms/base_form.h"

namespace ringfall {

// The screen between games. It starts or continues a game, leads to the shop and the settings, and
// begins the tutorial's lesson on the shop when that is due.
class HomeForm : public BaseForm {
 public:
  // Set by the scene. BtnIntensify opens the shop.
  Handle<Button> BtnStart, BtnResume, BtnIntensify, BtnSetting;
  Handle<Node> m_RedDot;
  Handle<Text> m_LvTxt;

  void InitForm() override;
  void Open() override;

  void TrySetResumeTxt();
  void SetResumeLvTxt(int round, int lv);

  // Asks first when that would replace a saved run.
  void OnStartGameBtnClick();
  void StartGame();
  void ResumeGame();
  void OpenShopForm();
  void OpenSettingForm();

  // The way back from a lost game: the coins fly in, then the form opens.
  Task OverBackHome(bool seeAD);
  Task DelayP3Guide();

 private:
  void StartShopLesson();
  void RefreshRedDot();

  bool m_CanUpgrade = false;
  std::vector<std::string> m_CanUpgradeTypes;
  // Once followed, the dot stays away until the application restarts.
  bool m_RedDotClicked = false;
};

}  // namespace ringfall
