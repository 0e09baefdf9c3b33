/*
 * Builds a panel of cheat buttons in two columns, with a short input field among them, and a
 * button that shows or hides it. Each cheat button calls one GMForm method through a member
 * pointer, and the form is given the panel and the field. The toggle hangs from the form's node,
 * not from the panel, so it stays on screen to bring a hidden panel back.
 */
#include "content/content.h"
#include "content/ui/kit.h"
#include "ui/forms/gm_form.h"

namespace ringfall {
namespace {

constexpr Vec2 kButtonSize{420, 100};

// Centres lie 450 apart across and 130 down, which leaves gaps of 30 between the buttons: Cell(1,
// 2) is centred at (225, -65).
Place Cell(int column, int row) {
  return {{column == 0 ? -225.f : 225.f, 195 - 130 * static_cast<float>(row)}, kButtonSize};
}

InputField& AddRoundField(Node& panel, const Place& place) {
  constexpr float kCorner = 16;
  Node& node = AddRect(panel, "Round", place);
  node.Add<Image>(Palette::kNavy, kCorner).blocksTouches = true;
  AddCover(node, "Edge").Add<Image>(Palette::kFaintText, kCorner, 3);
  auto& field = node.Add<InputField>();
  field.label = AddCover(node, "Text", 12).Add<Text>("", FontSize::kButton, Palette::kText);
  field.maxLength = 4;
  return field;
}

}  // namespace

void BuildGMForm(Node& node) {
  auto& form = node.Add<GMForm>();
  Image& plate = AddPanel(node, "Panel", {{}, {960, 580}}, Palette::kOrange);
  plate.blocksTouches = true;
  Node& panel = plate.GetNode();
  form.m_Panel = panel;

  const auto addCheat = [&](const char* name, const Place& place, const char* key,
                            void (GMForm::*cheat)()) {
    // The cheat is captured by value, because the parameter is gone by the time the button is
    // pressed.
    AddButton(panel, name, place, key).onClick.Add(form, [&form, cheat] { (form.*cheat)(); });
  };
  addCheat("Points", Cell(0, 0), "DebugPointsKEY", &GMForm::Add5SKP);
  addCheat("Coins", Cell(1, 0), "DebugCoinsKEY", &GMForm::Add500Coin);
  addCheat("Heal", Cell(0, 1), "DebugHealKEY", &GMForm::AddPlayerHP);
  addCheat("Hurt", Cell(1, 1), "DebugHurtKEY", &GMForm::SubPlayerHP);
  addCheat("Skip", Cell(0, 2), "DebugSkipKEY", &GMForm::SkipToLv);
  form.m_Inpfld = AddRoundField(panel, Cell(1, 2));
  addCheat("Win", {{0, Cell(0, 3).position.y}, kButtonSize}, "DebugWinKEY", &GMForm::WinThisRound);

  AddIconButton(node, "Toggle", {{66, -280}, {76, 76}, Anchor::kTopLeft}, "ui/debug")
      .onClick.Add(form, [&panel] { panel.SetActive(!panel.IsActive()); });
}

}  // namespace ringfall
