#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/controls.h"
#include "foundation/anim_event_helper.h"
#include "ui/forms/base_form.h"

namespace ringfall {

class UpgradePanel;

// Where coins make passive skills unlock sooner, for good. It holds one panel per attribute, and
// the effect that plays between confirming a purchase and paying for it.
class ShopForm : public BaseForm {
 public:
  // The events of the effect's clip.
  static constexpr char kNumberEvent[] = "NUMCHANGE";
  static constexpr char kOverEvent[] = "OVER";

  // Set by the scene. The effect's node covers the shop and takes every touch while it is shown.
  Handle<ScrollView> m_PanelsScroll;
  Handle<Button> m_BackBtn;
  Handle<ClipPlayer> m_UpAnim;
  Handle<AnimEventHelper> m_Helper;
  Handle<Node> m_TxtHolder;
  Handle<Text> m_AnimTxt;

  // In the order of GameMgr::UpgradeableSkills, from InitForm on.
  std::vector<Handle<UpgradePanel>> m_Panels;
  // The panel that was opened last.
  int m_CurPID = 0;

  void InitForm() override;
  void Open() override;
  // Also puts a red dot on the panels of the attributes with these names.
  void Open(const std::vector<std::string>& typs);
  void BackHome();

  void OnPanelSelect(int id) { m_CurPID = id; }
  void MoveScrollTo(float f);
  // Opens the panel that the tutorial points at, and scrolls to it.
  void ShowFirstPanel();

  // Shows the threshold `lv` dropping by one at the world position `pos`.
  void ActiveUpgradeAnim(Vec3 pos, int lv, std::function<void()> onAnimOver);
  void OnAnimEvent(const std::string& e);
  void OnUpgradeComplet();

 private:
  bool isFirst = true;
  int tmplv = 0;
  std::function<void()> tmpAction;
};

}  // namespace ringfall
