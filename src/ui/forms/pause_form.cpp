/*
 * Handles the pause menu's buttons. Resuming closes the menu before the game runs on, while
 * leaving for home tells the game first and closes the menu last.
 */
#include "ui/forms/pause_form.h"

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "foundation/quon_main_entry.h"
#include "foundation/util_base.h"
#include "ui/forms/game_form.h"
#include "ui/forms/setting_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/player_atrb6_poly.h"

namespace ringfall {

void PauseForm::Open() {
  BaseForm::Open();
  RoundTxt->SetText(UtilBase::LangUtil::GetStr("RoundNumKEY", GameMgr::Instance()->RoundNum()));
  m_ResumeBtn->Select();
}

void PauseForm::Close() {
  BaseForm::Close();
  // Done here rather than in the click handlers, so that UIMgr::ResetUI, which closes the form
  // directly, shrinks the chart as well.
  UIMgr::GameForm->Player6Poly->SetSmall();
}

void PauseForm::OnResumeClick() {
  Close();
  GameMgr::Instance()->OnPauseResumeGame();
}

void PauseForm::OnBackHomeClick() {
  GameMgr& game = *GameMgr::Instance();
  game.OnPauseBackHome();
  QuonMainEntry::Platform->OnEvent(Const::EventName::PauseBackHome_Round, game.RoundNum());
  Close();
}

void PauseForm::OpenSetting() { UIMgr::SettingForm->Open(); }

}  // namespace ringfall
