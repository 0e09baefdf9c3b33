/*
 * Brings the game up and keeps its run save. OnCreate loads the templates, materials, configs and
 * stored run; OnStart then readies the player and sends a new one into the guide game.
 * AutoSaveData is the run save in memory: HasSaveData fills it from the store, AutoSaveGame fills
 * it from the live run and writes it out, and NewSaveData clears both. The getters at the end
 * forward to the player or the configs.
 */
#include "battle/rounds/game_mgr.h"

#include <charconv>

#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/progression/saves.h"
#include "engine/host/application.h"
#include "engine/host/locale.h"
#include "engine/render/camera.h"
#include "foundation/platform/platform_component.h"
#include "foundation/quon_main_entry.h"
#include "ui/forms/gm_form.h"
#include "ui/ui_mgr.h"

namespace ringfall {

void GameMgr::OnCreate() {
  InitializeInstance();
  Application::Current().targetFrameRate = 60;
  QuonMainEntry::InitCustomComponents();
  SelectDefaultLanguage();

  LoadTemplates();
  YellowMat = Material::Load("Mats/Yellow");
  BlueMat = Material::Load("Mats/Blue");
  PlayerCfg = PlayerUpGrdCfg::Load(PlayerUpGrdCfg::kPath);
  GameCfg = ringfall::GameCfg::Load(ringfall::GameCfg::kPath);
  InitSaveData();
  m_EnSpownsAtrb = EnSpownsAttributes::Load("ScriptableOjbs/EnSpowns");
  DftPlayerdata = ringfall::PlayerData::Load(ringfall::PlayerData::kPath);
  // In test mode PlayerData is left as it was. The test waves replace those loaded above unless
  // SelectLvMode asks for the normal ones.
  if (!TestMode) {
    PlayerData = DftPlayerdata;
  } else if (!SelectLvMode) {
    m_EnSpownsAtrb = m_TestEnSpown;
  }

  m_TransCam = Camera::Main().GetNode().TryGetAbove<FollowRig>();
  m_VCamImp = GetNode().Get<ImpulseSource>();
  // The card draw starts with the full set of upgradeable attributes.
  SelectedAtrb.assign(UpgradeableSkills.begin(), UpgradeableSkills.end());
  UIMgr::Instance()->Init();
}

void GameMgr::SelectDefaultLanguage() {
  const std::string answer =
      QuonMainEntry::Platform->CustomMethodByString(Const::EventName::GetLocale, "").value_or("");
  const char* end = answer.data() + answer.size();
  int index = 0;
  const auto parsed = std::from_chars(answer.data(), end, index);
  // The answer must be a number to its last character: "2" selects 2, while "2a", "en" or no
  // answer at all leaves the language alone.
  if (parsed.ec == std::errc{} && parsed.ptr == end) Locale::Select(index);
}

void GameMgr::LoadTemplates() {
  m_EnemyPfb = Template::Load("Prefab/Enemys/Enemy");
  m_BulletPfb = Template::Load("Prefab/Bullets/Bullet");
  m_EnemyJumperPfb = Template::Load("Prefab/Enemys/EnemyJumper");
  m_EnemyFlyPfb = Template::Load("Prefab/Enemys/EnemyFly");
  m_EnemyRushPfb = Template::Load("Prefab/Enemys/EnemyRush");
  m_EnBlastEffPfb = Template::Load("Prefab/Eff/EnBlastEff");
  m_LaserPfb = Template::Load("Prefab/Laser");
  m_SceneLaserPfb = Template::Load("Prefab/Scene/SceneLaser");
  m_ImpactPfb = Template::Load("Prefab/ImpactWave");
  m_EnemyBltPfb = Template::Load("Prefab/Bullets/EnemyBlt");
  m_EnemyGBltPfb = Template::Load("Prefab/Bullets/EnemyGBlt");
  m_ShootEffPfb = Template::Load("Prefab/Eff/ShootEff");
  m_EnShootEffPfb = Template::Load("Prefab/Eff/EnemyShootEff");
  m_EnShowEffPfb = Template::Load("Prefab/Eff/EnShowEff");
  m_EnBossShowEffPfb = Template::Load("Prefab/Eff/EnBossShowEff");
  m_EnBulletBlastEffPfb = Template::Load("Prefab/Eff/EnBltBlastEff");
  m_BallHitEffPfb = Template::Load("Prefab/Eff/BallHitEff");
  m_SkillLaserPfb = Template::Load("Prefab/Bullets/ShtSpdLaser");
  m_ExpFlyPfb = Template::Load("Prefab/UI/ExpFly");
  m_ExpItemPfb = Template::Load("Prefab/Items/ExpItem");
  m_BigExpItemPfb = Template::Load("Prefab/Items/BigExpItem");
  m_MidExpItemPfb = Template::Load("Prefab/Items/MidExpItem");
  m_HealitemPfb = Template::Load("Prefab/Items/Healitem");
  m_HoldAreaPfb = Template::Load("Prefab/Scene/HoldArea");
  m_TransferAreaPfb = Template::Load("Prefab/Scene/TransforArea");
  m_HealitemUIPfb = Template::Load("Prefab/UI/HealitemUI");
  // Copies the members loaded above, so it has to stay after them.
  m_AllExpItems = {m_ExpItemPfb, m_MidExpItemPfb, m_BigExpItemPfb};
}

void GameMgr::OnStart() {
  Log::SetEnabled(QuonMainEntry::Platform->IsopenDebug());
  if (Log::IsEnabled()) UIMgr::GMForm->Open();
  SetCamPosTo(Const::CamStartOffset);
  m_Player->InitPlayer();
  m_Player->ResetPlayer();
  m_IsRoundOver = false;
  m_RoundCtk = {};
  m_EnSpownsAtrb.Reset();
  if (PlayerServers::Init().IsNewPlayer()) StartGuideGame();
}

// A missing or damaged save leaves AutoSaveData as it was, which is why InitSaveData resets it in
// that case.
bool GameMgr::HasSaveData() {
  std::optional<RoundSaveData> stored = ReadRunSave();
  if (stored) AutoSaveData = std::move(*stored);
  return stored.has_value();
}

// Clears only the copy in memory. The stored text stays until NewSaveData removes it or
// AutoSaveGame writes over it.
void GameMgr::InitAutoSaveData() {
  Log::Info("重置");
  AutoSaveData = {};
}

void GameMgr::InitSaveData() {
  if (!HasSaveData()) InitAutoSaveData();
}

void GameMgr::NewSaveData() {
  // Going through Saves lets the watcher hear of the removal, if there was a save to remove.
  Saves::Remove(Const::SaveData);
  InitAutoSaveData();
}

void GameMgr::AutoSaveGame() {
  ringfall::PlayerData& run = GetCurPlayerData();
  // The cards may have healed the player or lowered the maximum since the round ended.
  run.PlayerHP = m_Player->CurHP();
  // Has to come before the copy below. ToJson writes the special upgrades from the name mirror
  // alone, so one taken since the last refresh would be lost from the save.
  run.EnumToStr();
  // The zero-based index is stored: the round that RoundNum() calls 3 is saved as 2.
  AutoSaveData = {m_RoundNum, run};
  Saves::Write(Const::SaveData, AutoSaveData.ToJson());
}

// This is a reference to the live data, so a change made through it alters the run at once.
PlayerData& GameMgr::GetCurPlayerData() const { return m_Player->PGRData().PlayerData; }
bool GameMgr::GetPlayerHPLower(float f) const { return m_Player->GetHPLower(f); }
int GameMgr::GetPlayerSPs() const { return m_Player->GetSPs(); }
// Unlike the other getters, this one can be asked without a player and then gives a default
// vector.
Vec3 GameMgr::GetPlayerPos() const { return m_Player ? m_Player->Position() : Vec3{}; }

bool GameMgr::HasUpgrade(UpgradeType type) const {
  return m_Player->PGRData().GetExtraUpGrade(type);
}

const GameCfg::SkillSubCfg& GameMgr::GetSkillSubCfg(PlayerAtrbType type) const {
  return GameCfg.SkillCfgs.At(type);
}

}  // namespace ringfall
