/*
 * Builds two turrets: a rotor that fires bullets in crosses or lobs grenades one gun at a time,
 * and a launcher with its barrels fanned out. Each builder adds the enemy component and its data,
 * assembles the nodes through a rig, then adds idle and attack clips. The clips tie the picture to
 * the battle code, since their callbacks call the enemy's launch methods with a gun number at set
 * times. For the rotor, one key list feeds both the turning and those calls, so shots and poses
 * cannot drift apart.
 */
#include <string>

#include "content/content.h"
#include "content/enemies/enemy_effects.h"
#include "content/enemies/enemy_rig.h"
#include "content/enemies/enemy_templates.h"
#include "content/look.h"
#include "content/swing.h"
#include "enemies/enemy_anim.h"
#include "enemies/turrets/turret.h"

namespace ringfall {
namespace {

// How long both turrets glow and blink before they fire.
constexpr float kWarningSeconds = 0.8f;

// Both stay where they appear: only a stun pushes them.
constexpr float kStaysInPlace = 0;

constexpr float kSpinnerRadius = 0.48f;
// Lies 0.09 beyond the radius given to the rig, so a shot starts outside it.
constexpr float kSpinnerMuzzle = 0.57f;
constexpr float kQuarterTurn = 90;

constexpr float kLauncherRadius = 0.4f;
constexpr Vec2 kLauncherMuzzle{0, 0.54f};

// Winds the rotor back and lights the core, then turns it once round by way of `spin`.
Clip& AddSpin(EnemyRig& rig, const char* trigger, float length, const Keys<float>& spin) {
  // Wound back by 30 degrees at 0.6 s, which leaves 0.2 s before the first key of `spin`. The
  // caller's keys have to be in time order, between 0.8 s and `length`.
  Keys<float> turns{{0, 0}, {kWarningSeconds * 0.75f, 30}};
  turns.insert(turns.end(), spin.begin(), spin.end());
  turns.push_back({length, -360, Ease::OutQuad});

  Clip& clip = rig.AddAttack(trigger, length);
  // The rotor is found by its path, so it must be built under exactly these names before a spin is
  // added.
  clip.Turn(rig.root.Find("GunHolder/SprRender"), turns)
      .Fade(rig.figure.Find("Glow"), {{0, 0}, {kWarningSeconds, 1}, {length, 0}});
  rig.Blink(clip, kWarningSeconds);
  return clip;
}

// A cross of bullets, and then one between its arms.
void AddBulletSpin(EnemyRig& rig, EnemySpinCtrl& enemy) {
  // The arms stand 90 degrees apart, so -135 aims the second cross at 45, 135, 225 and 315
  // degrees, where the first went to 0, 90, 180 and 270.
  const Keys<float> volleys{{kWarningSeconds, 0}, {kWarningSeconds + 0.5f, -135}};
  Clip& clip = AddSpin(rig, EnemyAnim::Spin1, 1.9f, volleys);
  for (const Key<float>& volley : volleys) {
    clip.Call(volley.time, [&enemy] {
      for (int gun = 0; gun < EnemySpinCtrl::kGunCount; ++gun) enemy.OnAnimLaunchBlt(gun);
    });
  }
}

// Each gun in turn lobs a grenade as it passes the top, to the right and the left by turns.
void AddGrenadeSpin(EnemyRig& rig, EnemySpinCtrl& enemy) {
  constexpr float kLobAngles[EnemySpinCtrl::kGunCount] = {-14, 14, -32, 32};
  constexpr float kInterval = 0.22f;
  Keys<float> lobs;
  for (int gun = 0; gun < EnemySpinCtrl::kGunCount; ++gun) {
    // A gun sits 90 * gun degrees round the rotor, so that much is taken off to leave the gun
    // itself at its lob angle. Gun 1 fires at 1.02 s with the rotor at 14 - 90 = -76, which points
    // the gun to -76 + 90 = 14.
    lobs.push_back({kWarningSeconds + kInterval * gun, kLobAngles[gun] - kQuarterTurn * gun});
  }
  Clip& clip = AddSpin(rig, EnemyAnim::Spin2, 1.9f, lobs);
  for (int gun = 0; gun < EnemySpinCtrl::kGunCount; ++gun) {
    // `gun` is captured by value because the callback runs long after the loop variable is gone.
    clip.Call(lobs[gun].time, [&enemy, gun] { enemy.OnAnimLaunchGren(gun); });
  }
}

}  // namespace

void BuildSpinner(Node& node) {
  constexpr float kSwaySeconds = 1.6f;
  auto& enemy = node.Add<EnemySpinCtrl>();
  enemy.Data = EnemySpinData::Load(EnemyRecord("EnemySpin"));
  EnemyRig rig(enemy, kSpinnerRadius, kStaysInPlace);

  Node& rotor = rig.AddPart(rig.AddMount("GunHolder"), "SprRender", "spinner_rotor", -1);
  for (int gun = 0; gun < EnemySpinCtrl::kGunCount; ++gun) {
    const Quat aim = Quat::AboutZ(kQuarterTurn * gun);
    // The same turn sets both place and direction, so each muzzle's own up axis points outward
    // from the centre.
    rotor.AddChild("Gp" + std::to_string(gun), aim * kUp * kSpinnerMuzzle).SetLocalRotation(aim);
  }
  Node& core = rig.AddTorso("spinner_core");
  rig.AddWarningLight(rig.figure, 2.4f, Palette::kMagenta);

  rig.AddIdle(kSwaySeconds)
      .Turn(rotor, Swing(-12.f, 12.f, kSwaySeconds))
      .Scale(core, Swing(1.f, 1.15f, kSwaySeconds));
  AddBulletSpin(rig, enemy);
  AddGrenadeSpin(rig, enemy);
}

void BuildTripleLauncher(Node& node) {
  constexpr float kBreathSeconds = 1.2f;
  constexpr float kInterval = 0.16f;
  constexpr float kLaunchSeconds = 1.5f;
  constexpr struct {
    Vec2 pivot;
    float angle;
  } kBarrels[EnemyTriGrnCtrl::kGunCount] = {{{-0.08f, 0}, 36}, {{0, 0.03f}, 0}, {{0.08f, 0}, -36}};

  auto& enemy = node.Add<EnemyTriGrnCtrl>();
  enemy.Data = EnemyTriGrnData::Load(EnemyRecord("EnemyTriGrn"));
  EnemyRig rig(enemy, kLauncherRadius, kStaysInPlace);
  Node& holder = rig.AddMount("GunHolder");
  Node& base = rig.AddTorso("launcher_base");

  Clip& idle = rig.AddIdle(kBreathSeconds);
  idle.Stretch(base, Swing<Vec2>({1, 1}, {1.05f, 0.96f}, kBreathSeconds));
  Clip& launch = rig.AddAttack(EnemyAnim::Launch, kLaunchSeconds);
  rig.Blink(launch, kWarningSeconds);

  for (int gun = 0; gun < EnemyTriGrnCtrl::kGunCount; ++gun) {
    const auto [pivot, angle] = kBarrels[gun];
    const std::string number = std::to_string(gun);
    Node& barrel = rig.AddPart(holder, "Spr" + number, "launcher_barrel", -1, pivot);
    barrel.SetLocalRotation(Quat::AboutZ(angle));
    barrel.AddChild("GunPoint" + number, Vec3(kLauncherMuzzle));
    Node& light = rig.AddWarningLight(barrel, 1.1f, Palette::kMagenta, kLauncherMuzzle);
    auto& flare = AddMuzzleFlare(barrel, "Flare", kLauncherMuzzle, Palette::kOrange);

    // The three releases fall at 0.8, 0.96 and 1.12 s. The last barrel is back in shape 0.3 s
    // later, at 1.42 s, just inside the 1.5 s clip; an interval above 0.2 s would run past its
    // end.
    const float release = kWarningSeconds + kInterval * gun;
    // The outer barrels sway between 36 and 28.8 degrees from the middle, which itself stays at 0.
    idle.Turn(barrel, Swing(angle, angle * 0.8f, kBreathSeconds));
    launch
        .Stretch(barrel, {{0, {1, 1}},
                          {release - 0.05f, {1.35f, 0.85f}},
                          {release + 0.05f, {0.85f, 1.3f}},
                          {release + 0.3f, {1, 1}}})
        .Fade(light, {{0, 0}, {release, 1}, {release + 0.1f, 0}})
        .Call(release, [&enemy, &flare, gun] {
          // The flare needs its own check, because this callback plays it directly and calls
          // OnAnimLaunch whether or not the turret can act.
          if (enemy.CanAct()) flare.Play();
          enemy.OnAnimLaunch(gun);
        });
  }
}

}  // namespace ringfall
