/*
 * Plays the arena in steps of one glance: gathers threats, pickups and the zone into a Situation,
 * picks one goal with an urgency, lets the planner choose a move, and acts it out with two
 * fingers. The direction, the thumb's landing point and the time spent at a zone carry over from
 * one glance to the next. Rest must be called before something else takes over the screen, since
 * the stick thumb stays down between glances.
 */
#include "playtest/fighter.h"

#include <algorithm>

#include "battle/pickups/items.h"
#include "battle/zones/hold_area_ctrl.h"
#include "battle/zones/transfer_area_ctrl.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "playtest/footing.h"
#include "playtest/view.h"

namespace ringfall::playtest {
namespace {

// Apart from ids 0 and 1, which the monkey's own fingers use on the same driver.
constexpr int kStickFinger = 6, kJumpFinger = 7;
// In canvas units.
constexpr float kStickTravel = 100;

// The share of glances at which the thumbs just carry on, so that timing is a person's and not a
// machine's.
constexpr float kHesitation = 0.4f;
// After this long at one zone, it minds danger half as much.
constexpr float kPatienceSeconds = 60;

constexpr size_t kMostPickupsMinded = 12;
// ChooseGoal recognises a heal by comparing a pickup's worth with kHealWorth, so SeePickups must
// pass that value on unchanged.
constexpr float kExpWorth = 2.5f, kHealWorth = 25;
// How hard each kind of goal pulls.
constexpr float kZoneUrgency = 7, kHealUrgency = 5, kBossUrgency = 3, kExpUrgency = 2.5f;
constexpr float kHuntUrgency = 1.5f, kIdleUrgency = 0.3f;

std::optional<Zone> SeeZone() {
  constexpr float kMargin = 0.1f;
  SingleWave* wave = Game().CurWave.get();
  if (auto* hold = dynamic_cast<HoldZoneWave*>(wave); hold && hold->AreaCtrl.IsAlive()) {
    return Zone{hold->AreaCtrl->GetNode().Position().XY(),
                hold->HoldAreaSize / 2 - Vec2{kMargin, 0}};
  }
  if (auto* push = dynamic_cast<TransferZoneWave*>(wave); push && push->TransferArea.IsAlive()) {
    return Zone{push->TransferArea->m_AreaHolder->Position().XY(), {push->AreaSize, 0}, true};
  }
  return std::nullopt;
}

// The place to stand that is nearest to the point.
Vec2 StandNear(Vec2 point) {
  constexpr float kFromEdge = 0.3f;
  // Starts from the floor and lets a platform win if it is strictly nearer. With the floor at 0
  // and a platform top at 3 over the same x, a point at height 2.5 is 1.8 from the floor's spot
  // (0.7) and 1.2 from the platform's (3.7), so the platform is taken.
  Vec2 best{point.x, Arena::kFloorTop + kStandHeight};
  for (const Arena::Platform& platform : Arena::kPlatforms) {
    const Vec2 spot{Clamp(point.x, platform.left + kFromEdge, platform.right - kFromEdge),
                    platform.top + kStandHeight};
    if (Distance(spot, point) < Distance(best, point)) best = spot;
  }
  return best;
}

// The most tempting first.
std::vector<Pickup> SeePickups() {
  std::vector<Pickup> pickups;
  for (const Handle<ExpItem>& item : Game().AllExpItem) {
    if (!item.IsAlive() || item->IsReady()) continue;
    const float worth = kExpWorth * std::sqrt(static_cast<float>(item->expNum));
    pickups.push_back({item->GetNode().Position().XY(), worth});
  }
  // At full health heals are left out altogether, so they can neither become the goal nor use up
  // places in the list.
  if (Robot().CurHP() < Robot().MaxHP()) {
    for (const auto& node : Scene::Current().Root().Children()) {
      const HealItem* item = node->TryGet<HealItem>();
      if (item && !item->IsReady()) pickups.push_back({node->Position().XY(), kHealWorth});
    }
  }
  const Vec2 robot = Robot().Position().XY();
  // Distance is divided by the root of the worth: a heal 10 away scores 10 / 5 = 2, the same as a
  // single point of experience about 3.2 away. The cut to kMostPickupsMinded has to follow the
  // sort, or it would drop good ones.
  std::ranges::stable_sort(pickups, {}, [&](const Pickup& pickup) {
    return Distance(pickup.position, robot) / std::sqrt(pickup.worth);
  });
  pickups.resize(std::min(pickups.size(), kMostPickupsMinded));
  return pickups;
}

// A spot from which the gun reaches the target, on the robot's side of it.
Vec2 FiringSpot(Vec2 target) {
  constexpr float kShareOfRange = 0.8f;
  const float range = Robot().GetAtrbValue(PlayerAtrbType::WpFireRange) * kShareOfRange;
  // Keeps the robot's own distance if it is already within 80% of the range. With a range of 10, a
  // robot 3 to the right of the target stays at 3, and one 12 to the right goes to 8.
  const float offset = Clamp(Robot().Position().x - target.x, -range, range);
  return StandNear({Clamp(target.x + offset, -Arena::kHalfWidth, Arena::kHalfWidth), target.y});
}

// The order of the tests is the order of priority, and the first match wins. A heal comes before
// the zone only when it heads the sorted pickups; experience comes after a boss with a broken
// shield but before one whose shield is on.
void ChooseGoal(Situation& situation) {
  const auto head = [&](Vec2 goal, float urgency) {
    situation.goal = goal;
    situation.urgency = urgency;
  };
  const Pickup* pickup = situation.pickups.empty() ? nullptr : &situation.pickups.front();
  const auto target = std::ranges::find_if(situation.threats, &Threat::isTarget);
  const EnemyBossObj* boss = Boss();

  if (pickup && pickup->worth == kHealWorth) return head(StandNear(pickup->position), kHealUrgency);
  if (situation.zone) return head(StandNear(situation.zone->center), kZoneUrgency);
  if (boss && boss->ShieldState == BossShieldState::Broken) {
    return head(StandNear(boss->Position().XY()), kBossUrgency);
  }
  if (pickup) return head(StandNear(pickup->position), kExpUrgency);
  if (boss && boss->ShieldState == BossShieldState::On) {
    return head(FiringSpot(boss->Position().XY()), kBossUrgency);
  }
  if (target != situation.threats.end()) return head(FiringSpot(target->from), kHuntUrgency);
  head(StandNear({0, Arena::kFloorTop}), kIdleUrgency);
}

}  // namespace

void Fighter::Fight() {
  Situation situation{m_Sight.Glance(), SeePickups(), SeeZone()};
  m_ZoneSeconds = situation.zone ? m_ZoneSeconds + Sight::kGlanceSeconds : 0;
  // Falls from 1 at first sight of a zone to 1/2 after 60 seconds and 1/4 after 180.
  situation.caution = 1 / (1 + m_ZoneSeconds / kPatienceSeconds);
  ChooseGoal(situation);
  const bool hesitates = m_Random.Value() < kHesitation;
  const Move move = hesitates ? Move{m_Direction} : PlanMove(situation, m_Direction);
  m_Direction = move.direction;

  // A drop is the stick pulled down together with the jump button. A direction of 0 makes a zero
  // push, which lifts the thumb.
  PushStick(move.action == Move::Action::Drop ? kDown.XY() : kRight.XY() * move.direction);
  const Vec2 button = JumpButtonCenter();
  const bool presses = move.action != Move::Action::None;
  if (presses) m_Driver.FingerDown(kJumpFinger, button);
  // The button is held for the whole glance and let go at its end, so the next glance can press it
  // afresh.
  m_Driver.RunSeconds(Sight::kGlanceSeconds);
  if (presses) m_Driver.FingerUp(kJumpFinger, button);
}

void Fighter::Rest() {
  PushStick({});
  m_Sight.Forget();
}

// A zero push lifts the thumb if it is down, and emptying m_Thumb makes a second call harmless.
// Any other push lands the thumb first if need be and then drags it from that landing point, not
// from where it was last moved to.
void Fighter::PushStick(Vec2 push) {
  if (push == Vec2{}) {
    if (m_Thumb) m_Driver.FingerUp(kStickFinger, *std::exchange(m_Thumb, std::nullopt));
    return;
  }
  if (!m_Thumb) {
    m_Thumb = Stick().KeyPressPoint();
    m_Driver.FingerDown(kStickFinger, *m_Thumb);
  }
  m_Driver.FingerMove(kStickFinger, *m_Thumb + push * (kStickTravel * Canvas::PixelsPerUnit()));
}

}  // namespace ringfall::playtest
