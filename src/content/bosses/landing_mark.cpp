#include <optional>

#include "content/bosses/boss_parts.h"
#include "content/world/arena_plan.h"
#include "enemies/bosses/enemy_jump_boss_ctrl.h"
#include "engine/physics/body.h"
#include "engine/time/clock.h"

namespace ringfall {
namespace {

constexpr float kFeetDepth = EnemyJumpBossCtrl::kFeetDepth;
// Slower than this, and level with the ground, the boss is standing.
constexpr float kRestingSpeed = 0.5f;
constexpr float kLevelTolerance = 0.05f;
// A platform holds a body up only while the body's middle hangs no further than this over its end,
// however wide the feet.
constexpr float kOverhang = 0.3f;

// Where a boss that flies freely from here comes to stand.
Vec2 PredictLanding(Vec2 from, Vec2 velocity, float halfWidth) {
  // Each physics step speeds the body up before it moves it, which keeps it half a step's
  // worth of gravity below the smooth curve: near a platform's end that decides where it lands.
  velocity.y -= Arena::kGravity * Clock::kPhysicsStep / 2;
  const auto comesDownOn = [&](float top) -> std::optional<Vec2> {
    const float drop = from.y - kFeetDepth - top + kLevelTolerance;
    const float speedSquared = velocity.y * velocity.y + 2 * Arena::kGravity * drop;
    if (speedSquared < 0 || (drop < 0 && velocity.y < 0)) return std::nullopt;
    const float seconds = (velocity.y + std::sqrt(speedSquared)) / Arena::kGravity;
    const float limit = Arena::kHalfWidth - halfWidth;
    return Vec2{Clamp(from.x + velocity.x * seconds, -limit, limit), top + kFeetDepth};
  };
  Vec2 highest = comesDownOn(Arena::kFloorTop).value_or(from);
  for (const auto& [left, right, top] : Arena::kPlatforms) {
    const std::optional<Vec2> spot = comesDownOn(top);
    const bool held = spot && spot->x > left - kOverhang && spot->x < right + kOverhang;
    if (held && spot->y > highest.y) highest = *spot;
  }
  return highest;
}

// Keeps the mark on the place where the boss will come down, for as long as it is in the air and
// dangerous. Its jumps take it off the screen, so the boss itself is no warning.
class LandingMark : public Component {
 public:
  LandingMark(EnemyJumpBossCtrl& boss, Node& mark, float halfWidth)
      : m_Boss(boss), m_Mark(mark), m_HalfWidth(halfWidth) {}

  void OnLateFrame() override {
    const std::optional<Vec2> landing = Landing();
    m_Mark->SetActive(landing.has_value());
    // From the drawn position, or the boss's smoothing would make the mark tremble.
    if (landing) m_Mark->SetLocalPosition(Vec3(*landing) - GetNode().DrawnPosition());
  }

 private:
  std::optional<Vec2> Landing() const {
    if (m_Boss->IsDead() || m_Boss->ShieldState != BossShieldState::On) return std::nullopt;
    if (m_Boss->IsLeaping()) return PredictLanding(m_Boss->LeapTarget().XY(), {}, m_HalfWidth);
    const Vec2 place = m_Boss->Position().XY(), velocity = m_Boss->Rb2D().Velocity();
    const Vec2 landing = PredictLanding(place, velocity, m_HalfWidth);
    const bool down = velocity.y < kRestingSpeed && place.y - landing.y < kLevelTolerance;
    return down ? std::nullopt : std::optional(landing);
  }

  Handle<EnemyJumpBossCtrl> m_Boss;
  Handle<Node> m_Mark;
  float m_HalfWidth;
};

}  // namespace

void AddLandingMark(Node& boss, float radius, float feetWidth) {
  Node& mark = boss.AddChild("LandingMark");
  AddShape<Disc>(mark, Order::kWarning, radius, Palette::kRed.WithAlpha(0.16f));
  AddShape<Disc>(mark, Order::kWarning, radius, Palette::kRed, 0.1f).dashes = {
      .enabled = true, .size = 14, .counted = true};
  Node& arrow = AddSprite(mark, "Arrow", "fx/chevron", Order::kWarning, {}, Palette::kRed);
  arrow.SetLocalRotation(Quat::AboutZ(180));
  arrow.SetLocalScale(2);
  mark.SetActive(false);
  boss.Add<LandingMark>(boss.Get<EnemyJumpBossCtrl>(), mark, feetWidth / 2);
}

}  // namespace ringfall
