/*
 * Builds two windows, one for the volumes and one for the attribute levels, from a shared set of
 * small builders. AddWindow lays down the veil, panel and title, then AddVolumeRow or
 * AddAttributeRow adds the rows, both making their slider with AddBar. The row builders hand back
 * the widgets they made, and BuildSettingForm and BuildUpgradeForm store these in the form's
 * component. Rows are placed by a fixed height from the window's centre, so adding one means
 * checking the spacing by hand.
 */
#include "battle/progression/const.h"
#include "content/content.h"
#include "content/ui/kit.h"
#include "ui/forms/setting_form.h"
#include "ui/forms/upgrade_form.h"
#include "ui/widgets/attribute_rows.h"

namespace ringfall {
namespace {

constexpr float kTrackHeight = 20;

// A veiled panel with a title, which pops up with its form.
Node& AddWindow(Node& form, std::string titleKey, Vec2 size) {
  AddVeil(form, 0.8f);
  Image& panel = AddPanel(form, "Panel", {{}, size});
  panel.color.a = 1;
  Node& window = panel.GetNode();
  AsTitle(AddLabel(window, std::move(titleKey), {{0, -95}, {size.x - 100, 120}, Anchor::kTop},
                   FontSize::kTitle));
  AddPopIn(form, window);
  return window;
}

// The slider runs from 0 to `max` and comes without a handle: AddVolumeRow gives it a knob, while
// an attribute row has a button on each side instead.
Slider& AddBar(Node& row, Vec2 position, float width, float max) {
  Node& track = AddRect(row, "Slider", {position, {width, kTrackHeight}});
  track.Add<Image>(Palette::kPanelEdge, kTrackHeight / 2);
  auto& slider = track.Add<Slider>(0.f, max);
  slider.fill = AddCover(track, "Fill").Add<Image>(Palette::kBlue, kTrackHeight / 2).Rect();
  return slider;
}

struct VolumeRow {
  Slider& slider;
  Image& mute;
};

VolumeRow AddVolumeRow(Node& window, std::string key, std::string_view picture, float y) {
  constexpr float kKnob = 64;
  // `key` is copied here as the node's name and moved into the label below, so this has to come
  // first.
  Node& row = AddRect(window, key, {{0, y}, {}});
  AddIcon(row, "Icon", picture, {{-470, 0}, {76, 76}}, Palette::kBlue);
  AddLabel(row, std::move(key), {{-310, 0}, {200, 70}}, FontSize::kButton).horizontal =
      Align::Start;
  Slider& slider = AddBar(row, {110, 0}, 560, 1);
  AddTouchArea(slider.GetNode(), 50);
  Node& knob = AddRect(slider.GetNode(), "Knob", {{}, {kKnob, kKnob}});
  slider.handle = knob.Add<Image>(Palette::kText, kKnob / 2).Rect();
  return {slider, AddIcon(row, "Mute", "ui/mute", {{480, 0}, {68, 68}}, Palette::kRed)};
}

AttributeSlider& AddAttributeRow(Node& window, PlayerAtrbType type, std::string key, float y) {
  constexpr Vec2 kButton{96, 96};
  Node& node = AddRect(window, ToString(type), {{0, y}, {}});
  auto& row = node.Add<AttributeSlider>();
  row.mAtrbType = type;
  AddLabel(node, std::move(key), {{-370, 0}, {280, 70}}, FontSize::kBody).horizontal = Align::Start;
  row.mSubBtn = AddIconButton(node, "BtnSub", {{-160, 0}, kButton}, "ui/crouch");
  // The bar's full length stands for the highest level, so its value is a level and not a fraction
  // as in the volume rows.
  row.mSlider = AddBar(node, {100, 0}, 360, Const::SkillMaxLv);
  row.mAddBtn = AddIconButton(node, "BtnAdd", {{360, 0}, kButton}, "ui/jump");
  row.mValueTxt = AddText(node, "Value", {{480, 0}, {100, 70}}, FontSize::kButton);
  return row;
}

}  // namespace

void BuildSettingForm(Node& form) {
  auto& settings = form.Add<SettingForm>();
  Node& window = AddWindow(form, "SettingsKEY", {1160, 720});
  const VolumeRow music = AddVolumeRow(window, "MusicKEY", "ui/music", 90);
  settings.m_MusicSld = music.slider;
  settings.m_MusicMute = music.mute;
  const VolumeRow sound = AddVolumeRow(window, "SoundKEY", "ui/sound", -60);
  settings.m_SoundSld = sound.slider;
  settings.m_SoundMute = sound.mute;
  settings.m_BackBtn = AddButton(window, "BtnBack", {{0, 110}, {380, 110}, Anchor::kBottom},
                                 "BackKEY", ButtonStyle::Cancel, "ui/back");
  settings.m_BackBtn->onClick.Add(settings, [&settings] { settings.Close(); });
}

void BuildUpgradeForm(Node& form) {
  constexpr std::pair<PlayerAtrbType, const char*> kRows[] = {
      {PlayerAtrbType::MaxHP, "AtrbHealthNameKEY"},
      {PlayerAtrbType::WpDmg, "AtrbDamageNameKEY"},
      {PlayerAtrbType::WpFireRate, "AtrbFireRateNameKEY"},
      {PlayerAtrbType::BallingTims, "AtrbBallNameKEY"},
      {PlayerAtrbType::WpFireRange, "AtrbRangeNameKEY"},
      {PlayerAtrbType::MoveSpeed, "AtrbSpeedNameKEY"}};
  auto& upgrades = form.Add<UpgradeForm>();
  Node& window = AddWindow(form, "AttributesKEY", {1160, 980});
  // Six rows go down from 240 in steps of 124, so the last lies at -380. Its buttons, 96 high, end
  // at -428, inside the window's lower edge at -490. A seventh row would fall at -504, outside it.
  for (float y = 240; const auto& [type, key] : kRows) {
    upgrades.mAttributeSliders.emplace_back(AddAttributeRow(window, type, key, y));
    y -= 124;
  }
}

}  // namespace ringfall
