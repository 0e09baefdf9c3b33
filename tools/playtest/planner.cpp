/*
 * Chooses how to move by trying a fixed list of plans in a small simulation and scoring them.
 * PlanMove first works out where the threats will be at every step, then hands that forecast to a
 * Rehearsal, which reads the robot's state once and is copied for each plan. In a copy, a step
 * moves the robot, settles what it meets and adds what it gains, all into one weighted score. The
 * first move of the best plan is returned; its second move serves only the scoring.
 */
#include "playtest/planner.h"

#include <bitset>
#include <limits>

#include "playtest/footing.h"
#include "playtest/view.h"

namespace ringfall::playtest {
namespace {

using Action = Move::Action;
using Kind = Threat::Kind;

constexpr float kStep = 0.05f;
// Twenty steps of 0.05 look one second ahead. By the last step kFade leaves a weight of 0.94^19,
// about 0.31.
constexpr int kSteps = 20;
// The steps at which a plan may change to its second move.
constexpr int kTurningSteps[] = {2, 7};
// What lies further ahead is less certain, and counts this much less with each step.
constexpr float kFade = 0.94f;

// The robot.
constexpr float kBodyRadius = 0.2f, kBallRadius = 0.5f;
constexpr float kBounceSpeed = 12, kShieldSpeed = 15;
constexpr float kShieldCharges = 4;
constexpr float kChargesPerSecond = 2;
// A target at the very edge of the range may be a misjudged one beyond it.
constexpr float kRangeMargin = 0.3f;
constexpr float kReach = Arena::kHalfWidth - 0.3f;

// Scores: for an event, or for each second of a state.
constexpr float kHurt = -100;
constexpr float kKill = 9;
constexpr float kDentShield = 10;
constexpr float kJumping = -0.8f;
constexpr float kChangeOfMind = -0.25f;
constexpr float kShooting = 12;
constexpr float kInZone = 30;
constexpr float kCloseShave = -110;
constexpr float kInAnnouncedPath = -130;
constexpr float kNoCharges = -12;
constexpr float kCornered = -4;
// The gap that feels safe, and how deep the ball must meet an enemy for a bounce to count on.
constexpr float kSafeGap = 1.1f;
constexpr float kSureBounce = -0.15f;

struct Plan {
  Move first, second;
  int turningStep;
};

// The threats at each step.
using Forecast = std::vector<std::vector<Threat>>;

// One imagined future.
class Rehearsal {
 public:
  // The situation and the forecast are kept by reference, so both must outlive this object and its
  // copies.
  Rehearsal(const Situation& situation, const Forecast& forecast)
      : m_Situation(situation), m_Forecast(forecast) {
    PlayerCtrl& robot = Robot();
    m_Position = robot.Position().XY();
    m_Velocity = robot.GetNode().Get<Body>().Velocity();
    m_Grounded = robot.IsGrounded();
    m_AirJump = robot.AirJumpTimes() > 0;
    m_Charges = robot.BallCharges().CurNum;
    m_MostCharges = robot.BallCharges().MaxNum;
    m_RunSpeed = robot.MoveSpeed();
    m_JumpSpeed = robot.JumpForce();
    m_GunRange = robot.GetAtrbValue(PlayerAtrbType::WpFireRange) - kRangeMargin;
    m_PickupRange = Game().PlayerCfg.PickupRange;
  }

  // Nothing for a plan that asks the impossible.
  std::optional<float> Score(const Plan& plan) {
    // Uses up the state as it goes, so a Rehearsal can score one plan only. An action begins at
    // step 0 or at the turning step, while a direction holds for all steps of its move.
    // m_Forecast[step] describes the end of the step, which is why Advance comes before Meet.
    for (int step = 0; step < kSteps; ++step, m_Weight *= kFade) {
      const Move& move = step < plan.turningStep ? plan.first : plan.second;
      if ((step == 0 || step == plan.turningStep) && !Begin(move.action)) return std::nullopt;
      Advance(move.direction);
      Meet(m_Forecast[step]);
      Enjoy();
    }
    return m_Score;
  }

 private:
  bool IsBall() const { return !m_Grounded && m_Charges > 0; }
  void Add(float score) { m_Score += score * m_Weight; }
  void Fear(float score) { Add(score * m_Situation.caution); }

  bool Begin(Action action) {
    if (action == Action::None) return true;
    if (action == Action::Jump) {
      // On the ground the exchange is not reached, so the air jump is spent only by a jump in the
      // air.
      if (!m_Grounded && !std::exchange(m_AirJump, false)) return false;
      m_Velocity = {0, m_JumpSpeed};
    } else {
      // A drop needs footing clearly above the floor. The nudge of 0.1 takes the robot below its
      // standing height, so that Advance looks for ground from beneath the platform.
      if (!m_Grounded || m_Position.y < Arena::kFloorTop + 2 * kStandHeight) return false;
      m_Position.y -= 0.1f;
    }
    m_Grounded = false;
    Add(kJumping);
    return true;
  }

  void Advance(int direction) {
    const float speed = m_Velocity.x + m_RunSpeed * static_cast<float>(direction);
    m_Position.x = Clamp(m_Position.x + speed * kStep, -kReach, kReach);
    // Taken before the fall is applied: a fast fall could otherwise end below the platform within
    // one step and miss it.
    const float rest = StandingBelow(m_Position).y;
    m_Position.y += (m_Velocity.y - kGravity * kStep / 2) * kStep;
    m_Velocity.y -= kGravity * kStep;
    // Gravity pulls a standing robot slightly under its rest in each step, and it is put back
    // below. A robot that still rises does not land.
    m_Grounded = m_Position.y <= rest && m_Velocity.y < 0;
    if (!m_Grounded) return;
    m_Position.y = rest;
    m_Velocity = {};
    m_AirJump = false;
    m_Charges = std::min(m_Charges + kChargesPerSecond * kStep, m_MostCharges);
  }

  void Meet(const std::vector<Threat>& threats) {
    bool hasTarget = false;
    for (size_t i = 0; i < threats.size(); ++i) {
      // Once touched, a threat is out of the rest of this future, so that one hit is not paid for
      // at every step.
      if (m_Met[i]) continue;
      const Threat& threat = threats[i];
      const float distance = threat.GapTo(m_Position);
      hasTarget |= threat.isTarget && distance < m_GunRange;
      const float gap = distance - (IsBall() ? kBallRadius : kBodyRadius);
      if (gap < kSafeGap) m_Met[i] = Near(threat, gap);
    }
    if (hasTarget && !IsBall()) Add(kShooting * kStep);
  }

  // Returns whether they touch.
  bool Near(const Threat& threat, float gap) {
    // As a ball the robot bounces off bodies and shields and may ignore a charge, but shots and
    // warnings count against it as well.
    const bool harmless = IsBall() && threat.kind != Kind::Shot && threat.kind != Kind::Warning;
    if (threat.kind == Kind::Charge || threat.kind == Kind::Warning) {
      // The fear reaches zero at half the safe gap, 0.55. The path is not marked as met, so each
      // step spent in it costs again, up to 130 * 0.05 = 6.5 before weight and caution.
      if (!harmless) Fear(kInAnnouncedPath * kStep * Clamp01(1 - 2 * gap / kSafeGap));
      return false;
    }
    if (harmless) {
      // A ball that overlaps by less than 0.15 gets neither bounce nor harm, so no plan can build
      // on a graze.
      if (gap < kSureBounce) Bounce(threat);
      return gap < kSureBounce;
    }
    // A gap of 0.55 gives a closeness of 0.5, squared 0.25, and so costs 110 * 0.05 * 0.25 = 1.375
    // for the step. Real contact adds kHurt once.
    const float closeness = 1 - gap / kSafeGap;
    Fear(kCloseShave * kStep * closeness * closeness);
    if (gap >= 0) return false;
    Fear(kHurt);
    return true;
  }

  void Bounce(const Threat& threat) {
    float cost = 1;
    if (threat.kind == Kind::Shield) {
      m_Velocity = (m_Position - threat.from).Normalized() * kShieldSpeed;
      cost = kShieldCharges;
      // With fewer than four charges the robot is still thrown back and left with none, but earns
      // nothing for it.
      if (m_Charges >= cost) Add(kDentShield * threat.prize);
    } else {
      m_Velocity = {0, kBounceSpeed};
      Add(kKill * threat.prize);
    }
    m_Charges = std::max(m_Charges - cost, 0.f);
    // Lasts until it is used or the robot lands.
    m_AirJump = true;
  }

  void Enjoy() {
    const std::vector<Pickup>& pickups = m_Situation.pickups;
    for (size_t i = 0; i < pickups.size(); ++i) {
      if (m_Taken[i] || Distance(pickups[i].position, m_Position) > m_PickupRange) continue;
      m_Taken[i] = true;
      Add(pickups[i].worth);
    }
    if (m_Situation.zone && m_Situation.zone->Contains(m_Position)) Add(kInZone * kStep);
    if (m_Charges < 1) Add(kNoCharges * kStep);
    if (std::abs(m_Position.x) > kReach - 1) Add(kCornered * kStep);

    // Height counts by where the robot would land, so that hopping on the spot gains nothing.
    constexpr float kClimbEffort = 2;
    // Being 3 units aside and 2 below the goal costs (3 + 2 * 2) * 0.05 = 0.35 a step at an
    // urgency of 1.
    const Vec2 way = m_Situation.goal - StandingBelow(m_Position);
    Add(-m_Situation.urgency * kStep * (std::abs(way.x) + kClimbEffort * std::abs(way.y)));
  }

  const Situation& m_Situation;
  const Forecast& m_Forecast;
  Vec2 m_Position, m_Velocity;
  bool m_Grounded, m_AirJump;
  float m_Charges, m_MostCharges, m_RunSpeed, m_JumpSpeed, m_GunRange, m_PickupRange;
  // Indexed by the place in the threat and pickup lists, so each list may hold up to 64 entries
  // and the forecast must keep the same order at every step.
  std::bitset<64> m_Met, m_Taken;
  float m_Weight = 1;
  float m_Score = 0;
};

// One drop and six pairs of direction and action make 7 moves; 7 * 7 pairs with 2 turning steps
// make 98 plans. Impossible ones stay in, since that depends on the moment and Score rejects them.
std::vector<Plan> ListPlans() {
  std::vector<Move> moves{{0, Action::Drop}};
  for (const int direction : {0, -1, 1}) {
    for (const Action action : {Action::None, Action::Jump}) moves.push_back({direction, action});
  }
  std::vector<Plan> plans;
  for (const Move& first : moves) {
    for (const Move& second : moves) {
      for (const int step : kTurningSteps) plans.push_back({first, second, step});
    }
  }
  return plans;
}

}  // namespace

bool Zone::Contains(Vec2 point) const {
  const Vec2 offset = point - center;
  if (round) return offset.Length() < half.x;
  return std::abs(offset.x) < half.x && std::abs(offset.y) < half.y;
}

Move PlanMove(const Situation& situation, int lastDirection) {
  static const std::vector<Plan> kPlans = ListPlans();
  Forecast forecast(kSteps);
  for (int step = 0; step < kSteps; ++step) {
    for (const Threat& threat : situation.threats) {
      forecast[step].push_back(threat.After(static_cast<float>(step + 1) * kStep));
    }
  }

  const Rehearsal start(situation, forecast);
  Move best;
  float bestScore = std::numeric_limits<float>::lowest();
  for (const Plan& plan : kPlans) {
    std::optional<float> score = Rehearsal(start).Score(plan);
    if (!score) continue;
    // Keeps the robot from trembling between two nearly equal plans: a new direction has to make
    // up 0.25 first.
    if (plan.first.direction != lastDirection) *score += kChangeOfMind;
    if (*score <= bestScore) continue;
    bestScore = *score;
    best = plan.first;
  }
  return best;
}

}  // namespace ringfall::playtest
