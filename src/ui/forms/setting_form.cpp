/*
 * Ties the two sliders to the sound manager. The saved volumes are put into the sliders once, in
 * InitForm, before a listener is attached; the listeners then exist only between Open and Close.
 */
#include "ui/forms/setting_form.h"

#include "battle/progression/player_servers.h"
#include "foundation/audio/sound_mgr.h"

namespace ringfall {
namespace {

void ShowMute(Image& mark, float volume) { mark.GetNode().SetActive(volume <= 0); }

}  // namespace

void SettingForm::InitForm() {
  BaseForm::InitForm();
  m_BackToForm = nullptr;
  const PlayerSaveData& profile = PlayerServers::Init().Data;
  m_MusicSld->SetValue(profile.MusicVolume);
  m_SoundSld->SetValue(profile.SoundVolume);
  ShowMute(*m_MusicMute, profile.MusicVolume);
  ShowMute(*m_SoundMute, profile.SoundVolume);
}

void SettingForm::Open() {
  BaseForm::Open();
  m_MusicSld->onChanged.Set(*this, [this](float v) { OnMusicBarChange(v); });
  m_SoundSld->onChanged.Set(*this, [this](float v) { OnSoundBarChange(v); });
  tmpSp.Prepare();
}

void SettingForm::Open(BaseForm& from) {
  m_BackToForm = from;
  Open();
}

void SettingForm::Close() {
  BaseForm::Close();
  m_MusicSld->onChanged.Clear();
  m_SoundSld->onChanged.Clear();
  // The field is emptied before the form is opened, so a later visit from the pause menu does not
  // lead to the home screen.
  if (const auto back = std::exchange(m_BackToForm, nullptr)) back->Open();
  PlayerServers::Init().SaveData();
}

void SettingForm::OnMusicBarChange(float v) {
  SoundMgr::Instance()->SetMusicVolume(v);
  ShowMute(*m_MusicMute, v);
}

void SettingForm::OnSoundBarChange(float v) {
  SoundMgr::Instance()->SetSoundVolume(v);
  ShowMute(*m_SoundMute, v);
  ConstentPlay();
}

void SettingForm::ConstentPlay() {
  if (tmpSp.CanSkill()) {
    SoundMgr::Instance()->PlaySound("BTN");
    tmpSp.Reset();
  }
  // Each change is counted, whether or not it clicked.
  ++tmpSp.CurNum;
}

}  // namespace ringfall
