/*
 * Carries the player from a hit through knock-back, healing, death and revive. TakeDmg lowers the
 * hit points, then either pushes the player away and starts a spell of invincibility, or starts
 * OnDead when none are left. OnDead is a coroutine held in m_Dying: it hides the player, then ends
 * the game or offers a revive and freezes time. The offer leads to ADtoRevive, whose advert must
 * succeed before Revive runs, or to ReviveCancle. Both ways out call CloseReviveOffer before they
 * set the time scale back to 1.
 */
#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "engine/animation/particles.h"
#include "engine/animation/state_machine.h"
#include "engine/time/clock.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/platform/platform_component.h"
#include "foundation/quon_main_entry.h"
#include "foundation/util_base.h"
#include "ui/forms/game_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/msg_chack_box.h"
#include "ui/widgets/msg_pop.h"

namespace ringfall {
namespace {

using UtilBase::LangUtil::GetStr;

// With this few hit points every hit takes one, and at this share of them every hit takes half.
constexpr float kLastStandHP = 2;
constexpr float kHalfDamageShare = 0.3f;
constexpr int kHurtVibrationMs = 300;

constexpr float kHitBackDistance = 1;
constexpr float kHitBackSeconds = 0.2f;

constexpr int kVanishFrames = 2;
constexpr float kOfferDelay = 0.5f;
constexpr float kFreezeDelay = 0.5f;
constexpr char kReviveAdvert[] = "RV_Revive";
constexpr Vec3 kMidRest{0, -0.07f};

}  // namespace

void PlayerCtrl::TakeDmg(float dmg, float hitx) {
  GameMgr& game = *GameMgr::Instance();
  if (!game.IsGameRunning() || m_CanNotDmg || m_IsDead) return;
  // The raw damage counts only above these limits. A hit at 2 hit points leaves 1 whatever its
  // strength, so it takes two more hits to die from there.
  if (CurHP() <= kLastStandHP) {
    dmg = 1;
  } else if (GetHPLower(kHalfDamageShare)) {
    dmg /= 2;
  }
  SetCurHP(CurHP() - dmg);

  QuonMainEntry::Platform->Vibrate(kHurtVibrationMs);
  ShowHP(true);
  UIMgr::GameForm->ShowPlayerHurt();
  game.CamShake();
  m_Rb2D->Halt();
  // A lethal hit skips the knock-back and the invincibility. The task is kept so that
  // CloseReviveOffer can stop it halfway.
  if (CurHP() <= 0) {
    m_Dying = OnDead();
    return;
  }
  HitBack(hitx);
  DOInvincible(Const::InvsTime);
  SoundMgr::Instance()->PlaySound("PLAYERHIT");
}

// Pushes away from the hit: a player at x 3 struck from x 5 slides to 2, and one exactly on hitx
// goes right. Input stays off until the tween completes and gives m_CanMove back.
void PlayerCtrl::HitBack(float hitx) {
  m_CanMove = false;
  const float away = Position().x >= hitx ? kHitBackDistance : -kHitBackDistance;
  m_HitBackTwn = m_Rb2D->MoveTo(Position().XY() + Vec2(away, 0), kHitBackSeconds)
                     .WithEase(Ease::OutCirc)
                     .OnComplete([this] { m_CanMove = true; });
}

// The tween itself is the timer: it runs CurNum from 0 to s for the gauge, and its end makes the
// player vulnerable again. A further hit cannot start a second one meanwhile, since TakeDmg
// returns while m_CanNotDmg is set.
void PlayerCtrl::DOInvincible(float s) {
  m_InvsbSkill.Prepare();
  m_CanNotDmg = true;
  TweenValue(*this, m_InvsbSkill.CurNum, 0, s)
      .WithEase(Ease::Linear)
      .OnUpdate([this] { m_HUD->SetInvsbSldValue(m_InvsbSkill.SkillNowCD()); })
      .OnComplete([this] { m_CanNotDmg = false; });
}

void PlayerCtrl::Heal(float hp) {
  // An item that was on its way may arrive after the end.
  if (!IsPlaying() || CurHP() == MaxHP()) return;
  // Healing 4 at 9 of 10 stops at 10, which is also what lets the equality test above recognise
  // full health.
  SetCurHP(Clamp(CurHP() + hp, 0, MaxHP()));
  ShowHP(true);
  m_HealEff->Play();
  SoundMgr::Instance()->PlaySound("HEAL");
}

Task PlayerCtrl::OnDead() {
  m_IsDead = true;
  GameMgr& game = *GameMgr::Instance();
  // With no revive left the game ends with the death itself, not once the robot has vanished.
  const bool lost = game.ReviveTime <= 0;
  if (lost) game.LoseGame();
  m_CanMove = m_IsPreJump = false;
  m_HUD->SetHUDAct(false);
  SetAnim(Const::Anim::Balling, false);
  m_CharaAnim->SetEnabled(false);
  UIMgr::GameForm->SetActSpeedUpImg(false);
  ResetAnim();
  co_await Frames(kVanishFrames);

  GetNode().SetActive(false);
  OnVanish();
  DestroyLaser();
  StopEns = false;
  SoundMgr::Instance()->PlaySound("PLAYERDIE");
  if (lost) {
    game.GameOver();
    co_return;
  }

  QuonMainEntry::Platform->OnEvent(Const::EventName::Revive_Show);
  co_await Delay(kOfferDelay);
  // Closing an earlier offer cancelled its source, so a new death needs a fresh one or its
  // advert's reply would be ignored.
  m_ReviveOffer = {};
  MsgChackBox::Show(
      GetStr("LoseADKEY"), [this] { ADtoRevive(); }, [this] { ReviveCancle(); }, GetStr("ADBtnKEY"),
      GetStr("NoKEY"), false, true)
      .KeepNoFromEscape();
  // The player may answer during this wait. CloseReviveOffer then stops the task here, so time is
  // not frozen after the answer has restored it.
  co_await Delay(kFreezeDelay);
  Clock::SetTimeScale(0);
}

void PlayerCtrl::ResetAnim() {
  m_CharaAnim->GetNode().SetLocalRotation({});
  m_Mid->SetActive(true);
  m_Mid->SetLocalPosition(kMidRest);
  m_Body->SetLocalPosition({});
  m_Body->SetLocalScale(1);
  AbortSkillCharge();
}

// Neither the freeze nor an advert's reply may come after this.
void PlayerCtrl::CloseReviveOffer() {
  m_Dying.Stop();
  m_ReviveOffer.Cancel();
}

void PlayerCtrl::ADtoRevive() {
  // The reply may come late, so it holds a handle and this offer's token instead of relying on the
  // player. A failed advert leaves the token valid and a later one can still revive; a success
  // cancels it through Revive, so a repeated reply does nothing.
  const auto onReply = [self = Handle(this), offer = m_ReviveOffer.Token()](int,
                                                                            CallBackStatus status) {
    if (!self || offer.IsCancelled()) return;
    if (status != CallBackStatus::CALL_SUCCESS) {
      MsgPop::Show(GetStr("ADLoadingKEY"));
      return;
    }
    self->Revive();
    QuonMainEntry::Platform->OnEvent(Const::EventName::Revive_Secces);
    UtilBase::ActionUtil::OnChackBoxOff();
  };
  QuonMainEntry::Platform->ShowAd(AdsType::AT_RewardVideo, kReviveAdvert, onReply);
  QuonMainEntry::Platform->OnEvent(Const::EventName::Revive_Yes_Click);
}

void PlayerCtrl::ReviveCancle() {
  CloseReviveOffer();
  Clock::SetTimeScale(1);
  GameMgr::Instance()->GameOver();
  QuonMainEntry::Platform->OnEvent(Const::EventName::Revive_Cancle_Click);
}

void PlayerCtrl::Revive() {
  CloseReviveOffer();
  Clock::SetTimeScale(1);
  m_IsDead = false;
  m_CanMove = true;
  SetCurHP(MaxHP());
  m_HUD->SetHUDAct(true);
  ShowHP(false);
  // Normally the skill window's timer calls this. Death cancelled that timer in AbortSkillCharge,
  // so the revive has to do it.
  RecoverCauseDmgCD();
  m_HUD->SetKilledSldValue(m_KilledSkill.SkillNowCD());
  m_CharaAnim->SetEnabled(true);
  GetNode().SetActive(true);
  SetCrouch(false);
  // A boss or a laser outlasts the revive, and would hit at once if it is still on this spot.
  DOInvincible(Const::InvsTime);

  GameMgr& game = *GameMgr::Instance();
  // OnDead reads this count before offering: with 1 left, the first death can be revived and the
  // next one loses the game.
  --game.ReviveTime;
  game.OnPlayerRevive();
  SoundMgr::Instance()->PlaySound("REVIVE");
}

}  // namespace ringfall
