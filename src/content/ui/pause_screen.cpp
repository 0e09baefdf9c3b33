#include "content/content.h"
#include "content/ui/side_menu.h"
#include "ui/forms/pause_form.h"
#include "ui/forms/setting_form.h"
#include "ui/ui_mgr.h"

namespace ringfall {
namespace {

// The settings open over the pause form, which stays open beneath them; its panel is larger than
// theirs in places, so it steps out of sight rather than show around their edges.
class GivesWayToSettings : public Component {
 public:
  void OnLateFrame() override { GetNode().opacity = UIMgr::SettingForm->IsOpen() ? 0.f : 1.f; }
};

}  // namespace

void BuildPauseForm(Node& node) {
  constexpr Vec2 kButtonSize{520, 112};
  auto& form = node.Add<PauseForm>();
  BlockMenuHalf(node);
  Node& menu = AddPanel(node, "Menu", {{}, {700, 760}, Anchor::kMenuHalf}).GetNode();
  menu.Add<GivesWayToSettings>();
  AsTitle(AddLabel(menu, "PauseTitleKEY", {{0, 270}, {600, 112}}, FontSize::kTitle));
  form.RoundTxt = AddText(menu, "Round", {{0, 176}, {600, 60}}, FontSize::kButton, Palette::kBlue);

  form.m_ResumeBtn = AddButton(menu, "ResumeBtn", {{0, 40}, kButtonSize}, "PauseResumeKEY",
                               ButtonStyle::Primary, "ui/play");
  form.m_ResumeBtn->answersEscape = true;
  form.m_ResumeBtn->onClick.Add(form, [&form] { form.OnResumeClick(); });
  form.m_SettingBtn = AddButton(menu, "SettingBtn", {{0, -110}, kButtonSize}, "PauseSettingsKEY",
                                ButtonStyle::Plain, "ui/settings");
  form.m_SettingBtn->onClick.Add(form, [&form] { form.OpenSetting(); });
  form.m_HomeBtn = AddButton(menu, "HomeBtn", {{0, -260}, kButtonSize}, "PauseHomeKEY",
                             ButtonStyle::Plain, "ui/home");
  form.m_HomeBtn->onClick.Add(form, [&form] { form.OnBackHomeClick(); });
  AddPopIn(node, menu);
}

}  // namespace ringfall
