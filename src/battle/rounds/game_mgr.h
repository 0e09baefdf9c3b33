#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/progression/bullet_data.h"
#include "battle/progression/configs.h"
#include "battle/progression/player_data.h"
#include "battle/progression/player_servers.h"
#include "battle/progression/round_save_data.h"
#include "battle/progression/skill_prop.h"
#include "battle/progression/upgrade_data.h"
#include "battle/rounds/waves.h"
#include "engine/render/material.h"
#include "engine/time/tween.h"
#include "foundation/scene_singleton.h"

namespace engine {
class FollowRig;
class ImpulseSource;
}  // namespace engine

namespace ringfall {

class CardBtn;
class EnemyBltCtrl;
class EnemyBossObj;
class EnemyObj;
class EnemyShowHint;
class ExpFlyItem;
class ExpItem;
class PlayerCtrl;
class ShtSpdLaser;

// The spine of the game. It starts games, leads each round from its intro to the cards, makes and
// lists everything that takes part in a battle, deals the cards, and ends games. It has no frame
// step: the forms, the player, the waves and its own tasks drive it. Each topic below has its own
// source file.
class GameMgr : public SceneSingleton<GameMgr> {
 public:
  // Set by the scene.
  Handle<PlayerCtrl> m_Player;
  int m_StartSPoint = 0;
  int ReviveTime = 0;
  // Test mode plays m_TestEnSpown or, with SelectLvMode, the normal waves from SelectedLevel on.
  bool TestMode = false;
  bool SelectLvMode = false;
  int SelectedLevel = 0;
  EnSpownsAttributes m_TestEnSpown;
  ringfall::PlayerData m_TestPlayerData;

  // --- Start-up, saves and queries (game_mgr.cpp) ---

  void OnCreate() override;
  void OnStart() override;

  // Also reads the stored run into AutoSaveData.
  bool HasSaveData();
  void InitAutoSaveData();
  void InitSaveData();
  void NewSaveData();
  void AutoSaveGame();

  PlayerCtrl& CurPlayerObj() const { return *m_Player; }
  // The live run, as opposed to PlayerData below.
  ringfall::PlayerData& GetCurPlayerData() const;
  bool GetPlayerHPLower(float f) const;
  int GetPlayerSPs() const;
  Vec3 GetPlayerPos() const;
  const ringfall::GameCfg::SkillSubCfg& GetSkillSubCfg(PlayerAtrbType type) const;

  MaterialRef YellowMat, BlueMat;
  PlayerUpGrdCfg PlayerCfg;
  ringfall::GameCfg GameCfg;
  // What the next game starts from, and whether it takes over its hit points.
  ringfall::PlayerData PlayerData;
  bool UseSaveData = false;
  RoundSaveData AutoSaveData;
  // With the skill points left after spending.
  Event<int> OnPlayerUseSP;

  // --- Games and rounds (game_mgr_rounds.cpp) ---

  void NewGame();
  void ResumeGame();
  void StartGame();
  void StartGuideGame();
  // Runs the round with the zero-based index `r` up to the start of its objective.
  Task StartOneRound(int r);
  // Starts the next round and saves the run.
  void StartOneRound();
  void RoundOver();
  Task DelayOver();

  // Only then is the player hurt, and only then do hints spawn.
  bool IsGameRunning() const { return CurWave && CurWave->IsGaming() && !m_IsRoundOver; }
  // Whether the round or the game has ended and no new round has begun.
  bool IsRoundOver() const { return m_IsRoundOver; }
  int RoundNum() const { return m_RoundNum + 1; }
  std::string GetNextRoundName();
  // Makes `num` the round that follows the current one.
  void GMSetRoundNum(int num) { m_RoundNum = num - 2; }

  void OnHoldAreaProgess(const SkillProp& hold, bool inside);
  void OnTransferAreaProgess(float distanceLeft, float fullDistance, bool inside);
  Vec3 GetExpSpownUIPos(int id) const;

  EnSpownsAttributes m_EnSpownsAtrb;
  std::shared_ptr<SingleWave> CurWave;

  // --- Pause, going home, game over and revive (game_mgr_endings.cpp) ---

  // Returns whether it paused, which it does not while the player is dead.
  bool PauseGame();
  void OnPauseResumeGame();
  void OnPauseBackHome();
  void BackHome();
  // The player has died with no revive left: from this moment on the game cannot be continued.
  // GameOver follows once the robot has vanished.
  void LoseGame();
  Task GameOver();
  PlayerRecord GetOverRecord() const;
  void OnPlayerRevive();
  // A quit by the player or the system: the results on screen, or those of a game lost just
  // before they came up, are paid, and whatever the profile holds only in memory, such as the
  // volumes, is saved.
  void OnApplicationQuit() override;

  // --- Camera (game_mgr_camera.cpp) ---

  void SetCamPosTo(Vec3 offset);
  void DOCamPosTo(Vec3 offset, float seconds);
  void DOCamDistenceTo(float z);
  void SetCamDistenceTo(float z);
  void CamShake();

  // --- Spawning and the live lists (game_mgr_spawning.cpp) ---

  const Template& EnemyPfb() const { return m_EnemyPfb; }
  const Template& EnemyJumperPfb() const { return m_EnemyJumperPfb; }
  const Template& EnemyFlyPfb() const { return m_EnemyFlyPfb; }
  const Template& EnemyRushPfb() const { return m_EnemyRushPfb; }

  Routine RoundStart(std::shared_ptr<SingleWave> wave);
  static Vec3 GetRandomSpPos();
  // Asks for one enemy, which comes after its hint and may be a carrier.
  void ShowAppenditemEnemy(Template enemy, Vec3 pos);
  void SpownOneHintEnemy(Template enemy, Vec3 pos);
  void SpownAppendHealEn(Template enemy, Vec3 pos);
  void SpownAppendExpEn(Template enemy, Vec3 pos);
  void SpownBossHintEnemy(Template boss, Vec3 pos);
  EnemyObj& SpownOneEnemy(Template enemy, Vec3 pos);
  EnemyBossObj& ShowBossObj(Template boss, Vec3 pos);

  void ResetHealAddSpSkill();
  void AddToSpownHeal() { ++m_HealAddSpSkill.CurNum; }
  void AddToSpownExp() { ++m_ExpAddSpSkill.CurNum; }

  void AddEnemyObj(EnemyObj& enemy);
  void RemoveEnemyObj(EnemyObj& enemy);
  void AddEnemyBullet(EnemyBltCtrl& bullet);
  void RemoveEnemyBullet(EnemyBltCtrl& bullet);
  void RemoveEnShowHint(EnemyShowHint& hint);
  void RemoveExpItem(ExpItem& item);
  // These remove without any reward.
  void ClearEnShowHints();
  void ClearEnemyObj();
  void ClearEnemyBullet();

  // An enemy that the hazard laser removed stays listed for a while, so check each handle.
  std::vector<Handle<EnemyObj>> AllEnemy;
  std::vector<Handle<EnemyBltCtrl>> AllEnemyBullet;
  std::vector<Handle<EnemyShowHint>> AllEnShowHint;
  std::vector<Handle<ExpItem>> AllExpItem;

  // --- Projectiles, effects and zones (game_mgr_factories.cpp) ---

  Node& ShowBltBase(Vec3 pos, const Quat& rota, Template bullet, const BulletData& data);
  void ShowPlayerBlt(Vec3 pos, const Quat& rota, const BulletData& data);
  void ShowEnemyBlt(Vec3 pos, const Quat& rota, float dmg, float speed);
  void ShowEnemyGBlt(Vec3 pos, Vec3 dir, float dmg, float destime, float force);
  void SpownLaser(Vec3 pos, float dmg);
  void SpownImpactWave(Vec3 pos, float hitback);
  ShtSpdLaser& ShowShtSpdLaser(Node& player, int num);
  void SpownSceneLaser();
  void ChackShootOnEnDead(Vec3 pos);

  Node& ShowBallHitEff(Vec3 pos) { return m_BallHitEffPfb.Instantiate(pos); }
  Node& ShowEnBlastEff(Vec3 pos) { return m_EnBlastEffPfb.Instantiate(pos); }
  void ShowEnBltBlastEff(Vec3 pos) { m_EnBulletBlastEffPfb.Instantiate(pos); }
  void ShowShootEff(Vec3 pos) { m_ShootEffPfb.Instantiate(pos); }
  void ShowEnShootEff(Vec3 pos) { m_EnShootEffPfb.Instantiate(pos); }
  Node& ShowHealitemUI(Node& carrier);
  HoldAreaCtrl& ShowholdArea(Vec3 pos);
  TransferAreaCtrl& ShowTransferArea(Vec3 pos);
  // Positions are in the space of UIMgr::ItemFlyForm.
  Task ShowLvUpExpFly(Vec2 end);
  ExpFlyItem& ShowUpgreadExpFly(Vec3 start, Vec3 end);

  // --- Drops (game_mgr_drops.cpp) ---

  Node& SquirtOutItem(Vec3 pos, Template item);
  Node& SquirtOutItem(Vec3 pos, float radius, Template item);
  ExpItem& SquirtOutExpItem(Vec3 pos, float radius, int size);
  void SquirtOutExpItem(Vec3 pos);
  void SquirtOutMoreExpItems(Vec3 pos, int num);
  Task SquirtOutMoreExpItemsAsync(Vec3 pos, int num, bool autoPick);
  void SquirtOutHealitems(Vec3 center, int num);
  void ShowHealitem(Vec3 pos);
  void ShowHealitemToPlayer(Vec3 pos);
  void TakeAllExpItem();

  // --- The card draw (game_mgr_cards.cpp) ---

  // Also the order of the chart's axes and of the shop's panels.
  static constexpr std::array<PlayerAtrbType, 6> UpgradeableSkills{
      PlayerAtrbType::MaxHP,       PlayerAtrbType::WpDmg,       PlayerAtrbType::WpFireRate,
      PlayerAtrbType::BallingTims, PlayerAtrbType::WpFireRange, PlayerAtrbType::MoveSpeed};

  void SetRandomUpgrade(std::span<const Handle<CardBtn>> cards);
  void ResetRandomAtrbs();
  PlayerAtrbType GetRandomAtrbType();
  UpgradeData GetMutiUpgradeData();
  void SetLockedData(std::optional<UpgradeData> data, int id);
  bool IsSeamData(const UpgradeData& data) const;
  bool ChackAddSkipTimes() const;
  void AddSkipTimes() { ++m_SkipTimes; }
  bool ChackHaveCoinToUpgrade(std::vector<std::string>& names) const;

 private:
  void SelectDefaultLanguage();
  void LoadTemplates();
  bool HasUpgrade(UpgradeType type) const;

  void PrepareRun();
  std::string HookUpWave();
  void StartObjective();
  void ArmCarriers();
  void StartCardLesson();
  void DropRoundHooks();
  void RemoveBossHint();
  void RemoveSceneLasers();

  EnemyShowHint& ShowHint(Template hint, Vec3 pos, std::function<void(Vec3)> spawn);
  void ShowEnemyHint(Template enemy, Vec3 pos, void (EnemyObj::*mark)());
  void ListEnemyShot(EnemyBltCtrl& shot);
  ExpItem& ListExpItem(Node& item);

  Template m_EnemyPfb, m_EnemyJumperPfb, m_EnemyFlyPfb, m_EnemyRushPfb;
  Template m_BulletPfb, m_LaserPfb, m_SceneLaserPfb, m_ImpactPfb, m_SkillLaserPfb;
  Template m_EnemyBltPfb, m_EnemyGBltPfb;
  Template m_EnBlastEffPfb, m_ShootEffPfb, m_EnShootEffPfb, m_EnBulletBlastEffPfb, m_BallHitEffPfb;
  Template m_EnShowEffPfb, m_EnBossShowEffPfb;
  Template m_ExpItemPfb, m_MidExpItemPfb, m_BigExpItemPfb, m_HealitemPfb;
  Template m_HoldAreaPfb, m_TransferAreaPfb, m_ExpFlyPfb, m_HealitemUIPfb;
  // Small, mid and big.
  std::array<Template, 3> m_AllExpItems;
  ringfall::PlayerData DftPlayerdata;

  Handle<FollowRig> m_TransCam;
  Handle<ImpulseSource> m_VCamImp;
  Tween m_CamDistTwn, m_CamMoveTwn;

  int m_RoundNum = 0;
  bool m_IsRoundOver = false;
  // From LoseGame to its GameOver.
  bool m_Lost = false;
  // Ends the round's intro and its closing text when the game ends under them.
  CancelSource m_RoundCtk;
  Routine RoundSpownEns;
  // Kept apart from AllEnShowHint, which a revive clears.
  Handle<EnemyShowHint> m_BossHint;
  std::vector<Handle<Node>> m_SceneLasers;
  float m_GameTimeScale = 1;

  // They count spawns until the next heal or experience carrier.
  SkillProp m_HealAddSpSkill{10}, m_ExpAddSpSkill{10};
  // The upgrades HitEnBlt and HitableEnBlt as of the objective's start.
  bool m_IsEnDeadShoot = false, m_IsEnBltCanHit = false;

  // The attributes left for the current deal.
  std::vector<PlayerAtrbType> SelectedAtrb;
  std::optional<UpgradeData> m_LockedData;
  int m_LockedID = -1;
  int m_SkipTimes = 0;
};

}  // namespace ringfall
