#include <algorithm>

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "content/gauges.h"
#include "content/ui/hud.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "engine/canvas/text_layout.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace ringfall {
namespace {

// The banner announces on a band across the screen, then shrinks to its top edge and stays there.
constexpr Vec2 kAnnounceAt{0, -350};
constexpr float kAnnounceScale = 1.5f;
constexpr Vec2 kRestAt{0, -60};
constexpr float kRestScale = 0.74f;
constexpr float kArriveSeconds = 0.35f;
constexpr float kLeaveSeconds = 0.4f;
constexpr float kBandHeight = 270;

// The bars lie between the stick and the jump button. At the top they would hide the highest
// platforms from a player on the floor, and enemies come from above. They keep below the rings of
// a robot on the floor, whose kill gauge hangs under its feet, so that they seldom need to fade.
constexpr float kBarsY = 64;

// Keeps the banner's words readable over whatever flies past the top of the arena: a dark plate
// as wide as the words are, and only as tall as the lines that show.
class WordsPlate : public Component {
 public:
  Handle<Text> round, title;

  void OnConstrain() override {
    constexpr float kRoundLeft = -130, kPadding = 44;
    const float roundRight = round->Rect().AnchoredPosition().x - round->Rect().Size().x / 2 +
                             Measure(*round) + kPadding / 2;
    float half = std::max(-kRoundLeft, roundRight);
    float top = 80, bottom = 4;
    if (const Node& line = title->GetNode(); line.IsActive() && line.opacity > 0) {
      half = std::max(half, (Measure(*title) + kPadding) / 2);
      bottom = -80;
    }
    GetNode()
        .Get<UiRect>()
        .SetSizeDelta({2 * half, top - bottom})
        .SetAnchoredPosition({0, (top + bottom) / 2});
  }

 private:
  static float Measure(Text& text) {
    return TextLayout::Fit(text.GetText(), text.weight, text.FittedSize(), {}, false).Extent().x;
  }
};

struct Banner {
  ClipPlayer& player;
  Node& words;
  Node& band;
  Node& alarm;
  std::vector<Image*> edges;
};

// Wider than any screen.
Image& AddStrip(Node& parent, std::string name, float y, float height, Color color) {
  return AddRect(parent, std::move(name), {{0, y}, {4000, height}}).Add<Image>(color);
}

// Hazard stripes along the band and a warning sign at each end.
Node& AddAlarm(Node& band) {
  Node& alarm = band.AddChild("Alarm");
  for (const float side : {-1.f, 1.f}) {
    const float y = side * (kBandHeight / 2 - 16);
    auto& stripes = alarm.Add<Line>(Vec3{-2000, y}, Vec3{2000, y}, 14, Palette::kRed);
    stripes.roundCaps = false;
    stripes.dashes = {.enabled = true, .size = 90};
    AddIcon(alarm, "Sign", "fx/warning", {{side * 640, 0}, {170, 170}}, Palette::kRed);
  }
  return alarm;
}

// Every clip sets all that any of them moves, since one may be cut short by the game's end.
Clip& AddAnnouncement(const Banner& banner, const char* name, float seconds, Color edgeColor) {
  const float leave = seconds - kLeaveSeconds;
  Clip& clip = banner.player.AddClip(name, seconds);
  clip.Move(banner.words, {{leave, kAnnounceAt}, {seconds, kRestAt}})
      .Scale(banner.words, {{0, kRestScale},
                            {kArriveSeconds, kAnnounceScale, Ease::OutBack},
                            {leave, kAnnounceScale},
                            {seconds, kRestScale}})
      .Fade(banner.words, {{0, 0}, {kArriveSeconds / 2, 1}})
      .Stretch(banner.band, {{0, {1, 0}}, {kArriveSeconds, {1, 1}, Ease::OutCubic}})
      .Fade(banner.band, {{leave, 1}, {leave + kLeaveSeconds / 2, 0}});
  for (Image* edge : banner.edges) clip.Tint(*edge, {{0, edgeColor}});
  return clip;
}

void AddBanner(GameForm& form, Node& top) {
  Node& node = top.AddChild("Banner");
  Node& band = node.AddChild("Band", Vec3(kAnnounceAt));
  AddStrip(band, "Shade", 0, kBandHeight, Palette::kNavy.WithAlpha(0.72f));
  std::vector<Image*> edges;
  for (const float y : {-kBandHeight / 2, kBandHeight / 2}) {
    edges.push_back(&AddStrip(band, "Edge", y, 4, kWhite));
  }
  Node& alarm = AddAlarm(band);

  Node& words = node.AddChild("Words");
  Node& plate = AddRect(words, "Plate", {});
  plate.Add<Image>(kHudPlate, 30);
  AddCover(plate, "Edge").Add<Image>(Palette::kPanelEdge.WithAlpha(0.8f), 30, 2.f);
  Node& goal = words.AddChild("Goal", {-88, 42});
  goal.SetLocalScale(0.7f);
  form.m_RoundIcon = AddIcon(goal, "Icon", "icons/goal_kill", {}, Palette::kText);
  Text& round = AddText(words, "Round", {{76, 42}, {260, 54}}, FontSize::kBody);
  round.horizontal = Align::Start;
  round.wrap = false;
  form.m_RoundNumTxt = AsTitle(round);
  Text& title = AddText(words, "Title", {{0, -30}, {800, 92}}, 68);
  title.wrap = false;
  form.m_RoundTitleTxt = AsTitle(title);
  auto& fit = plate.Add<WordsPlate>();
  fit.round = round;
  fit.title = title;

  const Banner banner{node.Add<ClipPlayer>(), words, band, alarm, edges};
  AddAnnouncement(banner, Const::Anim::RoundIntro, 2, Palette::kBlue).Fade(alarm, {{0, 0}});
  AddAnnouncement(banner, Const::Anim::BossIntro, 2, Palette::kRed)
      .Fade(alarm, {{0, 0}, {0.25f, 1}, {0.55f, 0.3f}, {0.85f, 1}, {1.15f, 0.3f}, {1.45f, 1}});
  AddAnnouncement(banner, Const::Anim::RoundOver, 1.3f, Palette::kGreen).Fade(alarm, {{0, 0}});
  form.m_TopIntroAnim = banner.player;
}

// The bars lie low, where the flying boss sometimes passes and where the rings of a robot on the
// floor reach: a group fades while either is behind what it draws, so that both stay in sight, and
// comes back when they have gone.
class BarsGiveWay : public Component {
 public:
  void OnLateFrame() override {
    constexpr float kFaded = 0.25f;
    const RobotOnScreen robot = SeeRobot();
    const bool behind = IsBehindAny(GetNode(), robot.middle, robot.reach) ||
                        std::ranges::any_of(GameMgr::Instance()->AllEnemy, [this](const auto& en) {
                          const auto* boss = en ? dynamic_cast<const EnemyBossObj*>(&*en) : nullptr;
                          return boss && IsBehindBars(*boss);
                        });
    GiveWay(GetNode(), behind, kFaded);
  }

 private:
  // Its shield reaches a little beyond its body.
  bool IsBehindBars(const EnemyBossObj& boss) const {
    constexpr float kShieldReach = 1.4f;
    const auto* body = boss.GetNode().TryGet<CircleCollider>();
    const float radius = (body ? body->Radius() : 1.5f) * kShieldReach;
    const Camera& camera = Camera::Main();
    const Vec3 centre = boss.GetNode().Position();
    const Vec2 middle = camera.WorldToScreen(centre);
    const float reach = Distance(camera.WorldToScreen(centre + Vec3{radius, 0, 0}), middle);
    return IsBehindAny(GetNode(), middle, reach);
  }
};

void AddHoldBar(GameForm& form, Node& bottom) {
  const Place place{{0, kBarsY}, {460, 20}};
  Node& group = AddBarBed(bottom, "Hold", place);
  group.Add<BarsGiveWay>();
  Node& bar = group.AddChild("Bar");
  form.m_HoldUIObj = group;
  // Without a trail the bar answers at once when the player steps in or out.
  form.m_HolderSld = AddBar(bar, place.size, {.value = Palette::kGreen, .hasTrail = false});
  form.m_Arrow = AddIcon(bar, "Arrow", "ui/play", {{}, {40, 40}});
  form.m_Arrow->Rect().SetPivot({0.5f, 1.4f});

  Node& pack =
      AddIcon(group, "Pack", "ui/exp_pack", {{44, 0}, {60, 60}, Anchor::kRight}, Palette::kBlue)
          .GetNode();
  form.m_ExpPack = {pack, AddIcon(pack, "Badge", "items/exp_big", {{}, {110, 110}}).GetNode()};
}

void AddBossBars(GameForm& form, Node& bottom) {
  Node& group = bottom.AddChild("Boss");
  group.Add<BarsGiveWay>();
  const auto addBar = [&](const char* name, const char* picture, const Place& place, Color color) {
    Node& bed = AddBarBed(group, name, place);
    const float icon = place.size.y + 24;
    AddIcon(bed, "Icon", picture, {{-icon * 0.65f, 0}, {icon, icon}, Anchor::kLeft}, color);
    return &AddBar(bed.AddChild("Bar"), place.size, {.value = color, .gain = Palette::kText});
  };
  form.m_BossUIObj = group;
  form.m_BossHPSld = addBar("Health", "ui/skull", {{0, kBarsY}, {720, 26}}, Palette::kRed);
  form.m_BossShieldSld =
      addBar("Shield", "ui/shield", {{0, kBarsY - 34}, {560, 12}}, Palette::kBlue);
}

}  // namespace

void AddRoundDisplay(GameForm& form) {
  Node& bottom = AddRect(form.GetNode(), "Objective", {{}, {}, Anchor::kBottom});
  AddHoldBar(form, bottom);
  AddBossBars(form, bottom);
  AddBanner(form, AddRect(form.GetNode(), "Round", {{}, {}, Anchor::kTop}));
}

}  // namespace ringfall
