/*
 * Turns the scene into the list of threats that a person would notice: late, slightly wrong, and
 * limited to the nearest few. SeeAll reads enemies, bullets and lasers as thick line segments, and
 * JudgeMotion compares two such readings to get speeds. Sight::Glance keeps the last readings,
 * takes the oldest, blurs it and carries it forward to the present with Threat::After. Its order
 * of work matters: motion is judged before the reading is stored, and distance to the robot is
 * measured after the blur.
 */
#include "playtest/sight.h"

#include <algorithm>

#include "battle/projectiles/scene_laser_ctrl.h"
#include "content/world/arena_plan.h"
#include "enemies/bosses/boss_guns.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "enemies/enemy_blt_ctrl.h"
#include "engine/animation/clip_player.h"
#include "engine/render/shapes.h"
#include "engine/time/clock.h"
#include "playtest/footing.h"
#include "playtest/view.h"

namespace ringfall::playtest {
namespace {

using Kind = Threat::Kind;

// The reading used is two glances old, so the delay in seconds depends on how often Glance is
// called.
constexpr size_t kReactionGlances = 2;
constexpr size_t kMostThreatsFollowed = 8;
constexpr float kSpeedError = 0.2f;
constexpr float kPlaceError = 0.15f;
// Anything faster has been put somewhere else, and is not on its way anywhere.
constexpr float kFastestSpeed = 60;
constexpr float kBallDamage = 10;

// The shape of the node's first enabled collider; nothing when it has none.
std::optional<Threat> Outline(Node& node, Kind kind) {
  // The result is a segment with a radius. A shape more than twice as long as wide, say with
  // halves of 0.5 and 3, becomes a segment of length 6 with radius 0.5; any other becomes a circle
  // as large as its greater extent. Only length along halfY is looked at.
  for (const auto& component : node.Components()) {
    const auto* collider = dynamic_cast<const Collider*>(component.get());
    if (!collider || !collider->IsRunning()) continue;
    const Shape& shape = collider->WorldShape();
    Threat threat{.node = node, .kind = kind, .from = shape.center, .to = shape.center};
    threat.radius = std::max(shape.extent.x, shape.extent.y);
    if (shape.halfY.Length() > 2 * shape.halfX.Length()) {
      threat.from -= shape.halfY;
      threat.to += shape.halfY;
      threat.radius = shape.halfX.Length();
    }
    const Body* body = node.TryGet<Body>();
    threat.falls = body && body->IsSimulated() && body->Velocity().y != 0;
    return threat;
  }
  return std::nullopt;
}

void SeeBossAttacks(EnemyBossObj& boss, std::vector<Threat>& threats) {
  for (EnemyLaserCtrl* laser : boss.GetNode().GetAllBelow<EnemyLaserCtrl>()) {
    // Its sight line shows where a beam will be.
    Node& node = laser->GetNode();
    // Tests the parent and not the node itself, so an aimed line counts even while its own node is
    // inactive.
    if (!node.Parent()->IsActiveInHierarchy()) continue;
    const Vec2 size = node.Get<BoxCollider>().Size();
    const Vec2 center = node.Position().XY(), half = node.Up().XY() * (size.y / 2);
    threats.push_back({.node = node,
                       .kind = Kind::Shot,
                       .from = center - half,
                       .to = center + half,
                       .radius = size.x / 2,
                       .isBeam = true,
                       .pivot = boss.Position().XY()});
  }
  Node& band = boss.RushHintAnim->GetNode().Find("Lane/Band");
  if (!band.IsActiveInHierarchy()) return;
  const Vec2 size = band.Get<Rectangle>().size;
  const Vec2 center = band.Position().XY(), half = band.Up().XY() * (size.y / 2);
  threats.push_back({band, Kind::Charge, center - half, center + half, size.x / 2});
}

void SeeEnemy(EnemyObj& enemy, std::vector<Threat>& threats) {
  auto* boss = dynamic_cast<EnemyBossObj*>(&enemy);
  if (boss) SeeBossAttacks(*boss, threats);
  const bool shielded = boss && boss->ShieldState != BossShieldState::Broken;
  std::optional<Threat> body = Outline(enemy.GetNode(), shielded ? Kind::Shield : Kind::Enemy);
  if (!body) return;
  // A shield that is neither On nor Broken makes the boss no target.
  body->isTarget = !shielded || boss->ShieldState == BossShieldState::On;
  // A bounce that would kill is worth full prize: an enemy with 10 health or less gets 1, one with
  // 30 gets 0.6. A boss gets 1 while it is a target, and 0 otherwise.
  body->prize =
      body->isTarget && (boss || enemy.CurHP() <= kBallDamage) ? 1 : body->isTarget * 0.6f;
  threats.push_back(*body);

  Node* mark = enemy.GetNode().TryFind("AtkUIHint/Disc");
  if (mark && mark->IsActiveInHierarchy()) {
    // The path runs from the enemy to the mark, as wide as the enemy's own body.
    threats.push_back({mark, Kind::Charge, body->from, mark->Position().XY(), body->radius});
  }
}

void SeeHazardLaser(Node& node, std::vector<Threat>& threats) {
  const Vec2 tip = node.Position().XY();
  // With an enabled collider the laser is a shot. Without one it is a warning that reaches from
  // the node straight down to the floor.
  if (auto lance = Outline(node, Kind::Shot)) return threats.push_back(*lance);
  const float radius = node.Get<BoxCollider>().Size().x / 2;
  threats.push_back({node, Kind::Warning, tip, {tip.x, Arena::kFloorTop}, radius});
}

std::vector<Threat> SeeAll() {
  std::vector<Threat> threats;
  for (const Handle<EnemyObj>& enemy : Game().AllEnemy) {
    if (enemy.IsAlive() && !enemy->IsDead()) SeeEnemy(*enemy, threats);
  }
  for (const Handle<EnemyBltCtrl>& bullet : Game().AllEnemyBullet) {
    if (!bullet.IsAlive()) continue;
    // A bullet that can be hit is listed as an enemy, which lets the planner bounce on it as a
    // ball.
    if (auto shot = Outline(bullet->GetNode(), bullet->CanHit() ? Kind::Enemy : Kind::Shot)) {
      threats.push_back(*shot);
    }
  }
  if (ObjectiveRuns() && Game().CurWave->Type() != RoundType::BOSSFight) {
    for (const auto& node : Scene::Current().Root().Children()) {
      if (node->TryGet<SceneLaserCtrl>()) SeeHazardLaser(*node, threats);
    }
  }
  return threats;
}

// Expects seconds above zero, which Glance makes sure of. Charges and warnings get no motion,
// since they mark a place.
void JudgeMotion(Threat& now, const Threat& before, float seconds) {
  if (now.isBeam) {
    const Vec2 a = before.to - before.pivot, b = now.to - now.pivot;
    // The signed angle between the old and the new arm, between -pi and pi, so a beam is taken to
    // have turned the shorter way. A turn of 0.1 in 0.05 seconds is a spin of 2 radians a second.
    now.spin = std::atan2(a.x * b.y - a.y * b.x, a.Dot(b)) / seconds;
  } else if (now.kind != Kind::Charge && now.kind != Kind::Warning) {
    now.velocity = (now.from - before.from) / seconds;
    if (now.velocity.Length() > kFastestSpeed) now.velocity = {};
    // The difference of two places gives the speed at the middle of the interval; under gravity
    // the present speed is half an interval further on.
    if (now.falls) now.velocity.y -= kGravity * seconds / 2;
  }
}

}  // namespace

Threat Threat::After(float seconds) const {
  Threat later = *this;
  if (isBeam) {
    const Quat turn = Quat::AboutZ(spin * seconds * kRadToDeg);
    later.from = pivot + (turn * Vec3(from - pivot)).XY();
    later.to = pivot + (turn * Vec3(to - pivot)).XY();
    return later;
  }
  Vec2 shift = velocity * seconds;
  if (falls) {
    shift.y -= kGravity * seconds * seconds / 2;
    // Keeps the result fit for another call: Glance brings a threat to the present, and PlanMove
    // goes on from there.
    later.velocity.y -= kGravity * seconds;
    if (isTarget) {
      // Stops a falling target on the ground. With ground at 0, a radius of 0.5 and a height of 2,
      // it falls by 1.5 at most. Other falling things go on through.
      shift.y = std::max(shift.y, GroundBelow(from + Vec2{shift.x, 0}) + radius - from.y);
    }
  }
  later.from += shift;
  later.to += shift;
  return later;
}

float Threat::GapTo(Vec2 point) const {
  const Vec2 line = to - from;
  // Clamping finds the nearest point between the ends, and equal ends would otherwise divide by
  // zero. The gap is negative inside: 0.3 from the centre of a circle of radius 0.5 gives -0.2.
  const float along = from == to ? 0 : Clamp01((point - from).Dot(line) / line.Dot(line));
  return Distance(point, from + line * along) - radius;
}

std::vector<Threat> Sight::Glance() {
  Impression now{Clock::Now(), SeeAll()};
  // When the clock has not moved on since the last glance, no speed can be worked out.
  if (!m_Glances.empty() && now.time > m_Glances.back().time) {
    const Impression& last = m_Glances.back();
    for (Threat& threat : now.threats) {
      const auto before = std::ranges::find_if(last.threats, [&](const Threat& seen) {
        // The kind must agree too: a hazard laser turns from warning to shot on the same node, and
        // the change of its outline is no motion.
        return seen.node == threat.node && seen.kind == threat.kind;
      });
      if (before != last.threats.end()) {
        JudgeMotion(threat, *before, static_cast<float>(now.time - last.time));
      }
    }
  }
  m_Glances.push_back(std::move(now));
  // Keeps three readings. In the first glances the front one is younger, and on the very first it
  // is the present one.
  if (m_Glances.size() > kReactionGlances + 1) m_Glances.pop_front();

  std::vector<Threat> threats;
  const Impression& old = m_Glances.front();
  for (Threat threat : old.threats) {
    // Nobody goes on minding what has just burst.
    const auto same = [&](const Threat& seen) { return seen.node == threat.node; };
    if (std::ranges::none_of(m_Glances.back().threats, same)) continue;
    // One error moves both ends, so the outline keeps its length and angle.
    const Vec2 error = m_Random.InUnitDisc() * kPlaceError;
    threat.from += error;
    threat.to += error;
    // Scales the speed by 0.8 to 1.2 and leaves its direction alone.
    threat.velocity = threat.velocity * (1 + m_Random.Range(-kSpeedError, kSpeedError));
    threats.push_back(threat.After(static_cast<float>(Clock::Now() - old.time)));
  }
  const Vec2 robot = Robot().Position().XY();
  // Stable, so that threats at equal distance keep their order and the same run gives the same
  // list.
  std::ranges::stable_sort(threats, {}, [&](const Threat& threat) { return threat.GapTo(robot); });
  threats.resize(std::min(threats.size(), kMostThreatsFollowed));
  return threats;
}

}  // namespace ringfall::playtest
