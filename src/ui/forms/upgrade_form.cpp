/*
 * Hides the form and lets each row refresh its buttons whenever skill points are used, starting
 * from zero points.
 */
#include "ui/forms/upgrade_form.h"

#include "battle/rounds/game_mgr.h"
#include "ui/widgets/attribute_rows.h"

namespace ringfall {

void UpgradeForm::InitForm() {
  GetNode().SetActive(false);
  for (const Handle<AttributeSlider>& row : mAttributeSliders) {
    GameMgr::Instance()->OnPlayerUseSP.Add(*row, [row](int sp) { row->SetintrBtn(sp); });
    row->SetintrBtn(0);
  }
}

}  // namespace ringfall
