#pragma once

#include <array>

#include "foundation/common.h"

// The numbers and names that the battle, the saves and the forms have to agree on.
namespace ringfall::Const {

// The ball ring, in radians: the arc of one charge, and the longest arc.
inline constexpr float OneCountToRad = 0.2618f;
inline constexpr float BallingMaxRad = 3.141592f;

inline constexpr float MaxPlayerDropSpeed = -20;
// Seconds taken off the shot interval while crouching, with the upgrade for it.
inline constexpr float ExtraSS = 0.12f;
// Seconds of invincibility after a hit.
inline constexpr float InvsTime = 0.8f;
inline constexpr Vec3 PlayerStartPos{0, -1.3f, 0};

// The most experience that one skill point can need.
inline constexpr int MaxPlayerExp = 200;
inline constexpr int SkillMaxLv = 10;
inline constexpr int PlayerMaxLv = 45;
// How far the shop lowers the first two passive-skill thresholds.
inline constexpr std::array<int, 2> IntensifyLimit{3, 6};

// What an advert pays, in skill points or in coins.
inline constexpr int ADGetSkp = 1;
inline constexpr int ADGetCoin = 100;

// How many of the last waves the endless mode cycles.
inline constexpr int InfModeLvCount = 4;
inline constexpr std::array<float, 2> EnSpRangeX{-14, 14};
inline constexpr std::array<float, 2> EnSpRangeY{8, 10};
// Seconds before each successive hazard laser of a zone round.
inline constexpr std::array<float, 4> SceneLaserSpownCD{6, 5, 4, 3};

inline constexpr float DftCamZ = -13;
inline constexpr Vec3 CamDftOffset{0, 1.2f, DftCamZ};
inline constexpr Vec3 CamStartOffset{0.6f, 1.1f, -6};

// The steps at which the three lessons of the tutorial end.
inline constexpr int GuideP1Step = 7;
inline constexpr int GuideP2Step = 12;
inline constexpr int GuideP3Step = 15;

// Keys of the preferences store.
inline constexpr char SaveData[] = "SaveData";
inline constexpr char PlayerSaveData[] = "PlayerSaveData";
inline constexpr char GameTime[] = "GameTime";

inline constexpr char YellowPtcColorStr[] = "EBFF00";
inline constexpr char PlayerYellowColor[] = "FFE900";
inline constexpr char PlayerBlueColor[] = "00C7FF";
inline constexpr char PlayerRedColor[] = "FF4F4C";
inline constexpr char PlayerPurpleColor[] = "FD64BF";
inline constexpr char PlayerDarkColor[] = "444444";

inline constexpr char X_Axis[] = "Horizontal";
inline constexpr char Y_Axis[] = "Vertical";

// Common waits: `co_await Const::WaitFor::m_WaitFor05()`. A wait counts from when it is made.
namespace WaitFor {
inline Wait m_WaitFor03() { return Delay(0.3f); }
inline Wait m_WaitFor05() { return Delay(0.5f); }
inline Wait m_WaitNext() { return EndOfFrame(); }
}  // namespace WaitFor

namespace ColLayer {
inline constexpr char OneWayPlat[] = "OneWayPlat";
inline constexpr char Floor[] = "Floor";
inline constexpr char Enemy[] = "Enemy";
inline constexpr char EnemyBlt[] = "EnemyBlt";
inline constexpr char ExpItem[] = "ExpItem";
inline constexpr char Wall[] = "Wall";
inline constexpr char Player[] = "Player";
}  // namespace ColLayer

namespace Tag {
inline constexpr char Blade[] = "Blade";
inline constexpr char Bullet[] = "Bullet";
inline constexpr char Player[] = "Player";
}  // namespace Tag

// State-machine parameters and clip names.
namespace Anim {
inline constexpr char IsRunning[] = "IsRunning";
inline constexpr char Jump[] = "Jump";
inline constexpr char Land[] = "Land";
inline constexpr char Crouch[] = "Crouch";
inline constexpr char Flow[] = "Flow";
inline constexpr char Balling[] = "Balling";
inline constexpr char BossJump[] = "Jump";
inline constexpr char BossGround[] = "Ground";
inline constexpr char BossHited[] = "Hited";
inline constexpr char BossRecover[] = "Recover";
inline constexpr char RoundOver[] = "RoundOver";
inline constexpr char RoundIntro[] = "RoundIntro";
inline constexpr char BossIntro[] = "BossIntro";
inline constexpr char UpgradePanelClose[] = "UpgradePanelClose";
inline constexpr char UpgradePanelOpen[] = "UpgradePanelOpen";
}  // namespace Anim

// Analytics events and native custom calls. The sender fills in {0} and {1}.
namespace EventName {
inline constexpr char APPTimeEvent[] = "APPTimeEvent";
inline constexpr char ParamEvent[] = "ParamEvent";
inline constexpr char GetLocale[] = "GetLocale";
inline constexpr char GameStart_Click[] = "GameStart_Click";
inline constexpr char GameContinue_Click[] = "GameContinue_Click";
inline constexpr char Setting_Click[] = "Setting_Click";
inline constexpr char Upgrade_Click[] = "Upgrade_Click";
inline constexpr char Round_Pass[] = "Round{0}_Pass";
inline constexpr char LevelUp[] = "LevelUp{0}";
inline constexpr char SkillUp1[] = "SkillUp_{0}";
inline constexpr char SkillUp2[] = "SkillUp_{0}_{1}";
inline constexpr char SkillUpSP[] = "SkillUpSP_{0}";
inline constexpr char GameOver[] = "GameOver";
inline constexpr char Pause[] = "Pause";
inline constexpr char PauseBackHome_Round[] = "PauseBackHome_Round{0}";
inline constexpr char SkillDetail_Click[] = "SkillDetail_{0}_Click";
inline constexpr char UseLock[] = "UseLock";
inline constexpr char UseSkillHeal[] = "UseSkillHeal";
inline constexpr char HaveLeftSkp[] = "HaveLeftSkp";
inline constexpr char Revive_Show[] = "Revive_Show";
inline constexpr char Revive_Cancle_Click[] = "Revive_Cancle_Click";
inline constexpr char Revive_Yes_Click[] = "Revive_Yes_Click";
inline constexpr char Revive_Secces[] = "Revive_Secces";
inline constexpr char NoSkp_Show[] = "NoSkp_Show";
inline constexpr char NoSkp_Cancle_Click[] = "NoSkp_Cancle_Click";
inline constexpr char NoSkp_Yes_Click[] = "NoSkp_Yes_Click";
inline constexpr char NoSkp_Secces[] = "NoSkp_Secces";
inline constexpr char NoCoin_Show[] = "NoCoin_Show";
inline constexpr char NoCoin_Cancle_Click[] = "NoCoin_Cancle_Click";
inline constexpr char NoCoin_Yes_Click[] = "NoCoin_Yes_Click";
inline constexpr char NoCoin_Secces[] = "NoCoin_Secces";
inline constexpr char DoubleCoin_Click[] = "DoubleCoin_Click";
inline constexpr char OverBack_Click[] = "OverBack_Click";
inline constexpr char UpgradeSkill_Click[] = "UpgradeSkill_Click";
inline constexpr char UpgradeSkill_Seccus[] = "UpgradeSkill_Seccus";
}  // namespace EventName

}  // namespace ringfall::Const
