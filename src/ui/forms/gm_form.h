#pragma once

#include "engine/canvas/controls.h"
#include "ui/forms/base_form.h"

namespace ringfall {

// Cheats for testing, on screen only in a debug launch. Those that act on a game do nothing
// outside one, and those that end a round do nothing unless its objective is running.
class GMForm : public BaseForm {
 public:
  // Set by the scene.
  Handle<Node> m_Panel;
  Handle<InputField> m_Inpfld;

  void InitForm() override;

  void WinThisRound();
  // Wins this round, and makes the round in the input field the next one.
  void SkipToLv();
  void Add5SKP();
  void Add500Coin();
  void AddPlayerHP();
  void SubPlayerHP();
};

}  // namespace ringfall
