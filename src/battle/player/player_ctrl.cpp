/*
 * Sets the robot up once, then carries it between the home screen, games and rounds. OnCreate
 * finds the child nodes, and InitPlayer builds the gauges and loads a first run. StartPlayer and
 * ResetPlayer both pass through ReturnToStart, which ends running work before it clears the state
 * and locks movement; OnRoundStart frees movement and OnRoundOver locks it again. UpdatePlayerAtrb
 * copies the run's attributes into the fields, gauges and HUD, so a changed attribute takes full
 * effect only after it has run.
 */
#include "battle/player/player_ctrl.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"
#include "engine/animation/state_machine.h"
#include "engine/animation/trail.h"
#include "engine/core/restart.h"
#include "engine/render/shapes.h"
#include "foundation/anim_event_helper.h"
#include "foundation/util_base.h"
#include "ui/forms/game_form.h"
#include "ui/ui_mgr.h"

namespace ringfall {
namespace {

const ResetOnRestart kReset{PlayerCtrl::StopEns};

constexpr float kKillsPerBurst = 10;
// Until a game's attributes replace them.
constexpr float kFirstShotInterval = 0.3f;
constexpr float kFirstBallCharges = 4;

// Of the range skill's pulse, at passive levels 1 to 3.
constexpr std::array kPulseColors{"FFFFFF", Const::PlayerBlueColor, Const::PlayerYellowColor};
constexpr float kPulseAlpha = 0.5f;

}  // namespace

void PlayerCtrl::OnCreate() {
  MovJumpingObj::OnCreate();
  Node& node = GetNode();
  m_SelfCol2D = node.Get<CircleCollider>();
  m_FootCol2D = node.Find("FootCol").Get<Collider>();
  m_Foot = node.Find("FootPos");
  m_Mid = node.Find("Anim2D/Mid");
  m_Body = node.Find("Anim2D/Body");
  m_Knife = node.Find("Knife");
  m_Gun = m_Mid->Find("Gun");
  m_GunPoint = m_Gun->Find("Point");
  m_ShootEff = m_Gun->Find("ShootEff").Get<ParticleEmitter>();
  m_HealEff = node.Find("HealEff").Get<ParticleEmitter>();
  m_FastTra = node.Find("FastTrail").Get<Trail>();
  // Looked up as a child here; InitPlayer later moves the HUD to the player's parent, so this has
  // to come first.
  m_HUD = node.Find("PlayerHUD").Get<PlayerHUDCtrl>();
  m_KilledSkillAnim = node.Find("SkillChargedAnim").Get<ClipPlayer>();
  m_KSAnimHelper = m_KilledSkillAnim->GetNode().Get<AnimEventHelper>();
  // The scene must have set m_CharaAnim by now.
  m_CharaAnimHelper = m_CharaAnim->GetNode().Get<AnimEventHelper>();
  SetActGun(true);
}

void PlayerCtrl::InitPlayer() {
  m_ShootSkill = SkillProp(kFirstShotInterval);
  m_KilledSkill = SkillProp(kKillsPerBurst);
  m_BallingSkill = SkillProp(kFirstBallCharges);
  m_InvsbSkill = SkillProp(1);
  // The rings must not turn with the player.
  m_HUD->GetNode().SetParent(*GetNode().Parent());
  for (const auto& relay : {m_KSAnimHelper, m_CharaAnimHelper}) {
    relay->OnAnimEvent.Set(*this, [this](const std::string& str) { OnAnimEvent(str); });
  }
  TakeRun(PlayerData::Load(PlayerData::kPath));
}

void PlayerCtrl::TakeRun(PlayerData data) {
  // Points into GameMgr, which must therefore exist by now and stay alive for as long as the
  // player uses it.
  mCfg = &GameMgr::Instance()->PlayerCfg;
  m_PGRData = PlayerGameRunningData::Init(*mCfg, std::move(data));
  m_PGRData.InitAllAtrbs();
  SetMaxHP(GetAtrbValue(PlayerAtrbType::MaxHP));
  // Full health is the default; StartPlayer lowers it afterwards for a saved run.
  SetCurHP(MaxHP());
}

void PlayerCtrl::StartPlayer() {
  ReturnToStart();
  m_InGame = true;
  m_HUD->SetHUDAct(true);

  const GameMgr& game = *GameMgr::Instance();
  // The run works on its own clone, so what a game spends or gains leaves GameMgr's record alone.
  TakeRun(game.PlayerData.DeepClone());
  const PlayerData& run = m_PGRData.PlayerData;
  // This precedes UpdatePlayerAtrb, which draws the health bar from it. A saved 5 with a maximum
  // of 4 gives 4.
  if (game.UseSaveData) SetCurHP(std::min(run.PlayerHP, MaxHP()));
  UpdatePlayerAtrb();
  SetPlayerSkills();

  UIMgr::GameForm->ShowPlayerLv(run.Level);
  UIMgr::GameForm->ShowSkillPoint(run.SkillPoints);
  ShowExp();
}

void PlayerCtrl::ResetPlayer() {
  ReturnToStart();
  m_InGame = false;
  m_HUD->SetHUDAct(false);
}

// Stands the player on the starting spot, held and with every gauge empty.
void PlayerCtrl::ReturnToStart() {
  EndRunningWork();
  m_CanMove = m_IsDead = m_IsPreJump = m_Balling = m_HasAimEnemy = false;
  // EndRunningWork may have stopped DelayBalling before its last line, which clears
  // m_CanNotBallHit. Without this reset the player would start the next game ignoring every touch.
  m_CanNotDmg = m_CanNotBallHit = false;
  m_AirJumpTimes = 0;
  m_KilledSkill.Reset();
  RecoverCauseDmgCD();
  m_BallingSkill.Reset();
  m_InvsbSkill.Reset();

  // Hiding the robot for a moment drops its particles and puts it back into its idle pose.
  Node& node = GetNode();
  node.SetActive(false);
  node.Place(Const::PlayerStartPos);
  m_Rb2D->Halt();
  Face(1);
  SetCrouch(false);
  SetRunAnim(false);
  SetAnim(Const::Anim::Balling, false);
  SetAnim(Const::Anim::Land, true);
  m_CharaAnim->SetEnabled(true);
  node.SetActive(true);

  m_HUD->SetKilledSldValue(0);
  m_HUD->SetKilledSldAct(false);
  m_HUD->SetBallingSldValue(0);
  m_HUD->SetInvsbSldValue(0);
  m_HUD->SetActDoubleJumpTips(false);
  m_HUD->ChackAimRing(false, nullptr);
}

void PlayerCtrl::EndRunningWork() {
  // Tasks and tweens stop first, so that none of them goes on changing what the calls below put
  // back.
  StopTasks();
  KillTweens();
  m_HitBackTwn.Kill();
  CloseReviveOffer();
  AbortSkillCharge();
  DestroyLaser();
  ResetPlusSpeed();
  if (m_Flowing) EndFlowMode();
}

void PlayerCtrl::OnRoundStart() {
  m_CanMove = true;
  m_BallingSkill.Prepare();
  ShowBallCharges();
  // UpdatePlayerAtrb judges by the passive levels alone, so the unlock that comes from the upgrade
  // is added here.
  if (!m_CanKillSkilled) {
    m_CanKillSkilled = HasUpgrade(UpgradeType::AutoGetExp);
    m_HUD->SetKilledSldAct(m_CanKillSkilled);
  }
  UIMgr::GameForm->ShowSPSkils(m_PGRData.PlayerData.ExtraUpgrads);
}

void PlayerCtrl::OnRoundOver() {
  m_KilledSkill.Reset();
  m_HUD->SetKilledSldValue(0);
  m_HitBackTwn.Kill();  // its end would hand control back
  m_CanMove = false;
  SetRunAnim(false);
  // The current value lives in the actor; this copies it into the run's data, the field
  // StartPlayer reads when it resumes from a save.
  m_PGRData.PlayerData.PlayerHP = CurHP();
  SetCrouch(false);
}

void PlayerCtrl::UpdatePlayerAtrb() {
  SetMaxHP(GetAtrbValue(PlayerAtrbType::MaxHP));
  SetMoveSpeed(GetAtrbValue(PlayerAtrbType::MoveSpeed));
  m_ShootCD = GetAtrbValue(PlayerAtrbType::WpFireRate);
  m_ShootSkill.Reset(m_ShootCD);
  m_FireRange = GetAtrbValue(PlayerAtrbType::WpFireRange);
  m_HUD->SetAtkRang(m_FireRange);
  m_BallingSkill.Reset(GetAtrbValue(PlayerAtrbType::BallingTims));
  m_HUD->SetBallingSldMax(m_BallingSkill.MaxNum);
  ShowHP(false);
  UIMgr::GameForm->ShowPlayerAtrbs(*mCfg, m_PGRData);
  m_IsCrouchAddSSpeed = HasUpgrade(UpgradeType::CrouchSSpeedUp);

  // A single passive of level 1 is enough to unlock the counter.
  m_CanKillSkilled =
      std::ranges::any_of(m_PGRData.PlayerData.PlayerAtrbLv,
                          [](const PlayerAtrbLevel& atrb) { return PassiveLv(atrb) > 0; });
  m_HUD->SetKilledSldAct(m_CanKillSkilled);
  // Level 0 leaves the colour as it was. Level 2 takes index 1, PlayerBlueColor; above level 3,
  // at() throws.
  if (const int lv = PassiveLv(*m_PGRData.GetPlayerDataAtrb(PlayerAtrbType::WpFireRange))) {
    m_HUD->EnblastDisc->color =
        UtilBase::ColorUtil::TryParseHtmlString(kPulseColors.at(lv - 1)).WithAlpha(kPulseAlpha);
  }
}

void PlayerCtrl::SetAnim(std::string_view s, bool b) { m_CharaAnim->SetFlag(s, b); }
void PlayerCtrl::SetAnimTrigger(std::string_view s) { m_CharaAnim->Trigger(s); }
void PlayerCtrl::SetRunAnim(bool b) { SetAnim(Const::Anim::IsRunning, b); }

}  // namespace ringfall
