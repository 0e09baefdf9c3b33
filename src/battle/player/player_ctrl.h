#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/mov_jumping_obj.h"
#include "battle/player/player_hud_ctrl.h"
#include "battle/progression/player_data.h"
#include "battle/progression/skill_prop.h"
#include "battle/progression/upgrade_data.h"
#include "engine/time/timer.h"

namespace engine {
class ParticleEmitter;
class StateMachine;
class Trail;
}  // namespace engine

namespace ringfall {

class AnimEventHelper;
class EnemyObj;
class ShtSpdLaser;

// The robot. The stick and the jump button move it; it aims and shoots by itself, and in the air
// it is a ball that bounces off enemies for as long as it has charges. It also owns the run: its
// hit points, experience, attributes and passive skills. Each topic below has its own source file.
class PlayerCtrl : public MovJumpingObj {
 public:
  // While set, every enemy stands still.
  static inline bool StopEns = false;

  // Set by the scene.
  Handle<StateMachine> m_CharaAnim;
  // Raised as the dead player vanishes, for the looks.
  Event<> OnVanish;

  // --- From game to game (player_ctrl.cpp) ---

  void OnCreate() override;
  // Once, before anything else below.
  void InitPlayer();
  void StartPlayer();
  // Back to the home screen's state; nothing of the last game goes on running.
  void ResetPlayer();
  void OnRoundStart();
  void OnRoundOver();
  void UpdatePlayerAtrb();

  // The last game's run; before the first game, a new player's.
  PlayerGameRunningData& PGRData() { return m_PGRData; }
  const PlayerGameRunningData& PGRData() const { return m_PGRData; }
  float GetAtrbValue(PlayerAtrbType typ) const { return m_PGRData.GetAtrbValue(typ); }
  PlayerHUDCtrl& HUD() const { return *m_HUD; }

  void SetAimRingAct(bool b) { m_HUD->SetAimRingAct(b); }
  void SetAnim(std::string_view s, bool b);
  void SetAnimTrigger(std::string_view s);
  void SetRunAnim(bool b);

  // --- Moving (player_ctrl_movement.cpp) ---

  float JumpForce() const override;
  float MoveSpeed() const override { return m_baseSpeed + m_plusSpeed; }
  void SetMoveSpeed(float value) override { m_baseSpeed = value; }
  Vec3 GroundDetect() override;
  void Jump() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void MoveObjUD(float yaxis, float speed);
  static float GetXRawAxis(float axis);
  bool JumpDownBtn() const;
  // Every item within the pickup range. True for none as well.
  bool ChackNearItem(std::vector<Collider*>& hits) const;
  // Floats for a moment, without gravity.
  void FlowMode();

  bool CanMove() const { return m_CanMove; }
  bool IsGrounded() const { return m_IsGrounded; }
  bool IsCrouching() const { return m_Crouch; }
  int AirJumpTimes() const { return m_AirJumpTimes; }

  // --- The ball and the gun (player_ctrl_combat.cpp) ---

  // Something at `target` touches the player. Returns false when the touch is to be ignored, just
  // after a bounce. Otherwise `ball` tells whether the caller must bounce the player, who is hurt
  // by `dmg` when not a ball.
  bool HitEnemy(Vec3 target, float dmg, bool& ball);
  // From rest.
  void AddRbForce(float f, Vec2 dri);
  // Pays for a bounce with ball charges, and grants one air jump.
  void SubJump(int num);
  // The same, returning whether there were enough charges.
  bool SubJumpByShield(int num);
  Task DelayBalling(float f);

  // A hidden gun neither aims nor shoots.
  void SetActGun(bool b);
  // Whether an enemy is in range of `center`; `rota` then aims from `shootpos` at the nearest.
  bool ChackCircleEnemy(Vec3 center, Vec3 shootpos, Quat& rota);
  void Shoot(Vec3 pos, const Quat& rota, bool ispene);
  void ShootWithGunEff(Vec3 pos, const Quat& rota);
  bool GetIsAPBlt() const;
  // Whether an enemy is in a box of this size about the player; the knife then faces it.
  bool ChackAreaEnemy(Vec3 chackSize);
  void Slade() {}
  static Vec3 Mid(Vec3 pos1, Vec3 pos2) { return (pos1 + pos2) / 2; }

  bool IsBalling() const { return m_Balling; }
  const SkillProp& BallCharges() const { return m_BallingSkill; }
  const SkillProp& ShotCooldown() const { return m_ShootSkill; }

  // --- Health, death and revive (player_ctrl_health.cpp) ---

  using MovJumpingObj::TakeDmg;
  // A hit from a source at x = `hitx`.
  void TakeDmg(float dmg, float hitx);
  void Heal(float hp);
  bool GetHPLower(float f) const { return CurHP() / MaxHP() <= f; }
  // The two answers to the revive offer.
  void ADtoRevive();
  void ReviveCancle();
  void Revive();

  // From the lethal hit until a revive, the home screen or the next game.
  bool IsDead() const { return m_IsDead; }
  bool IsInvincible() const { return m_CanNotDmg; }

  // --- Experience and skill points (player_ctrl_points.cpp) ---

  void AddExp(int exp);
  Task AddSkillPoint(int num);
  int GetSPs() const { return m_PGRData.PlayerData.SkillPoints; }
  void LevelUp();
  // Of the three kinds of card, only the special upgrade checks that there are points for it.
  void UsePoints(std::span<const UpgradeData::AtrbTypeUpgrade> atrbUps);
  bool ChackSPUpgrade(const UpgradeData& data);
  void UsePointHeal(float hp);
  void ChangePoints(PlayerAtrbType type, int num);
  void SubPoints(PlayerAtrbType type, int num);
  void OnUsePointComplet();

  // --- The kill counter and the passive skills (player_ctrl_skills.cpp) ---

  void AddKilledNum(int killnum);
  void OnAnimEvent(const std::string& str);
  void RecoverCauseDmgCD() { m_KilledSkill.Baning = false; }
  void SetPlayerSkills();
  void ResetPlusSpeed();
  void UseLaser();

  // Each takes its passive level, 1 to 3.
  void HealSkill(int lv);
  void SpeedUpSkill(int lv);
  Task BulletScatterOut(int lv);
  void ShowSkillLaser(int lv);
  void EnImpose(int lv);
  void RecoverAllBallSkill(int lv);

  const SkillProp& KillCounter() const { return m_KilledSkill; }

 private:
  void EndRunningWork();
  void ReturnToStart();
  void TakeRun(PlayerData data);
  // In a game and alive.
  bool IsPlaying() const { return m_InGame && !m_IsDead; }
  bool HasUpgrade(UpgradeType type) const { return m_PGRData.GetExtraUpGrade(type); }
  static int PassiveLv(const PlayerAtrbLevel& atrb);
  void ShowHP(bool animated) { m_HUD->SetHPSld(CurHP(), MaxHP(), animated); }
  void ShowExp() const;

  void StepOnGround();
  void StepInAir();
  void PickUpItems();
  void MoveLR();
  bool DownBtn() const;
  bool JumpBtn() const;
  bool CanPreJump() const;
  void SetCrouch(bool b);
  void Brake();
  void EndFlowMode();

  void BallingSkillCharge(float speed);
  void ShowBallCharges();
  void ChackShootAtk();

  void HitBack(float hitx);
  void DOInvincible(float s);
  Task OnDead();
  void CloseReviveOffer();
  void ResetAnim();

  void FireSkills();
  void AbortSkillCharge();
  void DestroyLaser();

  const PlayerUpGrdCfg* mCfg = nullptr;
  PlayerGameRunningData m_PGRData;

  Handle<Collider> m_FootCol2D;
  Handle<CircleCollider> m_SelfCol2D;
  Handle<Node> m_Foot, m_Mid, m_Body, m_Knife, m_Gun, m_GunPoint;
  Handle<ParticleEmitter> m_HealEff, m_ShootEff;
  Handle<Trail> m_FastTra;
  Handle<PlayerHUDCtrl> m_HUD;
  Handle<ClipPlayer> m_KilledSkillAnim;
  Handle<AnimEventHelper> m_KSAnimHelper, m_CharaAnimHelper;

  // The aimed enemy; the second stays on the last one aimed.
  Handle<Collider> m_CloseEnCol;
  Handle<EnemyObj> m_CloseEnObj;
  Handle<ShtSpdLaser> m_Laser;

  SkillProp m_ShootSkill, m_BallingSkill, m_KilledSkill, m_InvsbSkill;
  Timer m_SpdUpTimer, m_FlowModeTimer, m_SkillWindowTimer;
  Tween m_HitBackTwn;
  Task m_Dying;

  // The own circle's radius as a ball, and otherwise.
  static constexpr float m_AtkColR = 0.5f;
  static constexpr float m_MovColR = 0.2f;
  float m_ShootCD = 0;
  float m_FireRange = 0;
  float m_baseSpeed = 0;
  float m_plusSpeed = 0;
  // The gravity scale to return to after floating.
  float gScal = 1;
  float tmpYDir = 0;
  int m_AirJumpTimes = 0;

  // A jump pressed just before landing is still to be made.
  bool m_IsPreJump = false;
  bool m_IsGrounded = false;
  bool m_Crouch = false;
  bool m_IsCrouchAddSSpeed = false;
  bool m_Flowing = false;
  bool m_Balling = false;
  bool m_CanNotDmg = false;
  bool m_CanNotBallHit = false;
  bool m_HasAimEnemy = false;
  // The kill counter is unlocked.
  bool m_CanKillSkilled = false;
  bool m_CanMove = false;
  // False on the home screen.
  bool m_InGame = false;
  bool m_IsDead = false;
  // Cancelled when the revive offer closes, so that a late advert reply finds out.
  CancelSource m_ReviveOffer;
};

}  // namespace ringfall
