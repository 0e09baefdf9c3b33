/*
 * Carries an item from its drop to the player. After a short hang, Land tweens it to the ground;
 * ReadyPick ends that fall, switches the collider off and lets the subclass store its reward in
 * m_OnPickedUp. From then on physics steps fly it towards the player's current position, and
 * OnFrame runs the reward once it is near. The stored callback also destroys the item.
 */
#include "battle/pickups/items.h"

#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "engine/time/timer.h"
#include "engine/time/tweens.h"

namespace ringfall {
namespace {

constexpr float kFlySpeed = 10;
constexpr float kCollectDistance = 0.3f;

constexpr float kHealScatter = 1.2f;
constexpr float kHealScatterSeconds = 0.3f;
// An item hangs in the air until every scattering move is over.
constexpr float kHangSeconds = 0.35f;
// For a fall of one unit, bounces included.
constexpr float kUnitFallSeconds = 0.6f;

}  // namespace

void ItemBase::OnCreate() { m_Col2D = GetNode().Get<Collider>(); }

void ItemBase::OnStart() {
  // ReadyPick may come before the start; the collider it switched off must then stay off.
  if (m_ispickedup) return;
  m_Col2D->SetEnabled(true);
  Timer::After(*this, kHangSeconds, [this] { Land(); });
}

void ItemBase::Land() {
  static const LayerMask kGround = Layers({Const::ColLayer::Floor, Const::ColLayer::OneWayPlat});
  // The timer is still pending when an item is made ready while it hangs.
  if (m_ispickedup) return;
  const Vec3 from = GetNode().Position();
  Vec2 rest{Clamp(from.x, restArea.min.x, restArea.max.x),
            Clamp(from.y, restArea.min.y, restArea.max.y)};
  // With no ground below, the clamped point itself is the resting place.
  if (const auto ground = Physics::CastRay(rest, kDown.XY(), restArea.Size().y, kGround)) {
    rest.y = ground->collider->WorldShape().GetBounds().max.y + restHeight;
  }
  // Time grows with the root of the distance, as in free fall: 4 units take 0.6 * 2 = 1.2 seconds.
  const float seconds = kUnitFallSeconds * std::sqrt(Distance(from.XY(), rest));
  m_Fall = MoveTo(GetNode(), Vec3(rest), seconds).WithEase(Ease::OutBounce);
}

void ItemBase::ReadyPick(PlayerCtrl& player) {
  if (m_ispickedup) return;
  m_ispickedup = true;
  // Left running, the fall would pull against the flight in OnPhysicsStep.
  m_Fall.Kill();
  m_Col2D->SetEnabled(false);
  OnPickedUp(player);
}

void ItemBase::OnPhysicsStep() {
  if (!m_ispickedup) return;
  const Vec3 player = GameMgr::Instance()->GetPlayerPos();
  GetNode().SetPosition(MoveTowards(GetNode().Position(), player, kFlySpeed * Clock::Delta()));
}

void ItemBase::OnFrame() {
  if (!m_OnPickedUp) return;
  const Vec3 player = GameMgr::Instance()->GetPlayerPos();
  if (Distance(GetNode().Position(), player) < kCollectDistance) m_OnPickedUp();
}

void ExpItem::OnPickedUp(PlayerCtrl& player) {
  m_OnPickedUp = [this, collector = Handle<PlayerCtrl>(player)] {
    collector->AddExp(expNum);
    GameMgr::Instance()->RemoveExpItem(*this);
    GetNode().Destroy();
  };
}

void HealItem::OnPickedUp(PlayerCtrl& player) {
  m_OnPickedUp = [this, collector = Handle<PlayerCtrl>(player)] {
    collector->Heal(1);
    GetNode().Destroy();
  };
}

void HealItem::SquirtOut() {
  const Vec3 offset(Random().InUnitDisc() * kHealScatter);
  MoveTo(GetNode(), GetNode().Position() + offset, kHealScatterSeconds);
}

}  // namespace ringfall
