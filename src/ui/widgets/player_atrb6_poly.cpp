/*
 * Draws attribute levels as a polygon with one corner on each axis, and previewed levels as a
 * second polygon. Init has to come first, since it finds the nodes of each axis by name.
 * SetSkilGrids must then set the threshold pointers before a passive level is worked out. Both
 * SetValue overloads use PlaceLevel for the marker and the corner, then SetPassiveSkilUI for the
 * look of the line. Every distance is a level times the grid from GetOneSkilGrid, which also moves
 * the ticks when the scale changes.
 */
#include "ui/widgets/player_atrb6_poly.h"

#include <algorithm>
#include <utility>

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "engine/animation/state_machine.h"
#include "engine/render/shapes.h"
#include "foundation/quon_main_entry.h"
#include "foundation/util_base.h"
#include "ui/widgets/passive_skil_detail.h"

namespace ringfall {
namespace {

using UtilBase::ColorUtil::TryParseHtmlString;

constexpr int kShortScaleLevels = 5;
// Keeps the polygons from collapsing at level 0.
constexpr float kShortestRadius = 0.1f;
constexpr float kPreviewMarkerScale = 1.5f;

// An axis without a passive skill, and one with its passive level 1, 2 or 3.
constexpr char kIdleLineColor[] = "FFFFFF6E";
constexpr float kIdleLineWidth = 2;
constexpr std::array<const char*, 3> lvLineColors{"FFFFFF", Const::PlayerBlueColor,
                                                  Const::YellowPtcColorStr};
constexpr float kSkillLineWidth = 5;

}  // namespace

void PlayerAtrb6Poly::Init() {
  const Node& chart = GetNode();
  for (int id = 0; id < kAxes; ++id) {
    // The node names count from 1, so id 0 belongs to "Line1" and "SkilSub1".
    const std::string n = std::to_string(id + 1);
    const Node& line = chart.Find("Lines/Line" + n);
    const Node& label = chart.Find("SkilSubHolder/SkilSub" + n);
    const Node& number = label.Find("Txt/LvTxt" + n);

    // Starts from an empty entry, because the ticks below are appended.
    SkillLineUI& axis = SkillLines[id] = {};
    axis.SldLine = line.Get<Line>();
    axis.SldDisc = line.Find("Circle" + n).Get<Disc>();
    axis.SkilSubTxt = number.Get<Text>();
    axis.Arrows = {number.Find("up"), number.Find("down")};
    for (const Handle<Node>& arrow : axis.Arrows) arrow->SetActive(false);
    axis.RedDot = label.Find("red");
    for (const auto& tick : chart.Find("SkilSubHolder/PasSkillHolder/Line" + n).Children()) {
      axis.SkilGridObjs.emplace_back(*tick);
    }
    axis.SkilBtn = label.Get<Button>();
    axis.SkilBtn->onClick.Add(*this, [this, id] { OpenSkilDetail(id); });
    SkilTypToID[GameMgr::UpgradeableSkills[id]] = id;
  }
  m_PassSkillLvs.fill(-1);
  AtrbValues.fill(0);
  SetActTestIner(false);
  m_PSDetail->Close();
}

void PlayerAtrb6Poly::OnStartGame() {
  // Cleared before SetSkilGrids, which sets it again through GetOneSkilGrid if the current
  // player's levels already need the long scale.
  is5To10 = false;
  m_Outer->SetEnabled(false);
  SetSkilGrids();
  m_PassSkillLvs.fill(-1);
  for (const SkillLineUI& axis : SkillLines) axis.RedDot->SetActive(false);
}

void PlayerAtrb6Poly::SetValue(const PlayerAtrbLevel& atrb, bool isTest) {
  const int id = GetAtrbID(atrb.Type);
  // PlaceLevel goes first: it stores the level in AtrbValues, which SetPassiveSkilUI reads.
  PlaceLevel(id, atrb.Lv, isTest);
  if (!isTest) SkillLines[id].SkilSubTxt->color = kWhite;
  SetPassiveSkilUI(id, PlayerServers::Init().GetPassiveSkillLv(atrb.Type, atrb.Lv), isTest);
}

void PlayerAtrb6Poly::SetValue(PlayerAtrbType type, int value, bool isTest, bool sub) {
  const int id = GetAtrbID(type);
  PlaceLevel(id, value, isTest);
  if (isTest) {
    const Color color = TryParseHtmlString(sub ? Const::PlayerRedColor : Const::PlayerYellowColor);
    MarkAxis(id, color, kPreviewMarkerScale, !sub, sub);
  }
  Log::Info(ToText(id) + "---" + ToText(value));
  SetPassiveSkilUI(id, GetPassiveSkilLv(id, value), isTest);
}

void PlayerAtrb6Poly::SetActTestIner(bool b) { m_TestIner->GetNode().SetActive(b); }

// Brings the preview polygon and the markers back to the stored levels. Placing them as a test
// leaves the current polygon alone, while the passive levels are set as real ones and so are
// recorded.
void PlayerAtrb6Poly::SetAllTest() {
  for (int id = 0; id < kAxes; ++id) {
    PlaceLevel(id, AtrbValues[id], true);
    MarkAxis(id, kWhite, 1, false, false);
    SetPassiveSkilUI(id, GetPassiveSkilLv(id, AtrbValues[id]), false);
  }
}

// Moves the axis's marker and its corner of the preview or of the current polygon.
void PlayerAtrb6Poly::PlaceLevel(int id, int level, bool isTest) {
  const SkillLineUI& axis = SkillLines[id];
  const float distance = GetOneSkilGrid() * static_cast<float>(level);
  axis.SldDisc->GetNode().SetLocalPosition({distance, 0});
  axis.SkilSubTxt->SetText(ToText(level));

  // At level 0 the marker sits at the very centre, and only the polygon's corner keeps a small
  // distance.
  const Vec3 alongAxis{level == 0 ? kShortestRadius : distance, 0};
  // The point lies on the x axis, so the line's rotation and the chart's turn it into the
  // direction of its own axis.
  const Vec2 corner = (GetNode().Rotation() * axis.SldLine->GetNode().Rotation() * alongAxis).XY();
  if (isTest) {
    m_TestIner->points[id] = corner;
  } else {
    AtrbValues[id] = level;
    m_Iner->points[id] = m_InerLine->points[id] = corner;
  }
}

void PlayerAtrb6Poly::MarkAxis(int id, Color color, float scale, bool up, bool down) const {
  const SkillLineUI& axis = SkillLines[id];
  axis.SldDisc->GetNode().SetLocalScale(scale);
  axis.SldDisc->color = axis.SkilSubTxt->color = color;
  axis.Arrows[0]->SetActive(up);
  axis.Arrows[1]->SetActive(down);
}

void PlayerAtrb6Poly::SetBig() { m_Anim->Trigger("Big"); }

void PlayerAtrb6Poly::SetSmall() {
  m_PSDetail->Close();
  m_Anim->Trigger("Small");
}

UiRect& PlayerAtrb6Poly::GetBtnRect(PlayerAtrbType type) const {
  return SkillLines[GetAtrbID(type)].SkilBtn->GetNode().Get<UiRect>();
}

float PlayerAtrb6Poly::GetOneSkilGrid() {
  // One level of 5 or more switches all the axes to the long scale. With 4 as the highest, a level
  // is a fifth of MaxLong and the 4 ends at four fifths. The stored player data decides this, not
  // a level that is only being previewed.
  const bool longScale =
      std::ranges::any_of(GameMgr::Instance()->GetCurPlayerData().PlayerAtrbLv,
                          [](const PlayerAtrbLevel& atrb) { return atrb.Lv >= kShortScaleLevels; });
  const float grid = MaxLong / (longScale ? Const::SkillMaxLv : kShortScaleLevels);
  // Stays set once the long scale was needed, so m_Outer remains enabled until the next
  // OnStartGame even if the short scale returns.
  is5To10 |= longScale;
  m_Outer->SetEnabled(is5To10);
  // A trade-off card can also bring the short scale back.
  if (std::exchange(m_TickGrid, grid) != grid) SetSkilGrids();
  return grid;
}

void PlayerAtrb6Poly::SetSkilGrids() {
  // GetOneSkilGrid may itself be the caller. It has stored the new grid by then, so this nested
  // call sees no change and the recursion ends.
  const float grid = GetOneSkilGrid();
  for (int id = 0; id < kAxes; ++id) {
    SkillLineUI& axis = SkillLines[id];
    axis.PassiveSkilLvs =
        &PlayerServers::Init().GetPlayerAtrbIntensify(GameMgr::UpgradeableSkills[id]);
    for (size_t i = 0; i < axis.SkilGridObjs.size(); ++i) {
      Node& tick = *axis.SkilGridObjs[i];
      const float distance = grid * static_cast<float>(axis.PassiveSkilLvs->at(i));
      // On the short scale, a threshold of 3 is shown at three fifths of the axis, while one of 7
      // would lie beyond its end and is hidden.
      tick.SetActive(distance < MaxLong);
      if (tick.IsActive()) tick.SetLocalPosition({distance, 0});
    }
  }
}

// Counts down from the highest passive level to the first whose threshold is reached, so the
// thresholds must ascend. With 3, 6 and 9, level 7 fails at 9, passes at 6 and gives 2; level 2
// gives 0.
int PlayerAtrb6Poly::GetPassiveSkilLv(int id, int lvValue) const {
  const SkillThresholds& thresholds = *SkillLines[id].PassiveSkilLvs;
  int passLv = static_cast<int>(thresholds.size());
  while (passLv > 0 && lvValue < thresholds[passLv - 1]) --passLv;
  return passLv;
}

void PlayerAtrb6Poly::SetPassiveSkilUI(int id, int passLv, bool istest) {
  const SkillLineUI& axis = SkillLines[id];
  axis.SldLine->color =
      TryParseHtmlString(passLv > 0 ? lvLineColors.at(passLv - 1) : kIdleLineColor);
  axis.SldLine->width = passLv > 0 ? kSkillLineWidth : kIdleLineWidth;
  // A preview changes only the line's look. Recording its passive level here would keep the red
  // dot from lighting when the level is really gained.
  if (istest || AtrbValues[id] < 1) return;
  // The recorded level starts at -1, so the first stored level of at least 1 lights the dot. After
  // that, only a higher passive level does.
  if (m_PassSkillLvs[id] < passLv) axis.RedDot->SetActive(true);
  m_PassSkillLvs[id] = passLv;
}

void PlayerAtrb6Poly::OpenSkilDetail(int id) {
  const SkillLineUI& axis = SkillLines[id];
  const PlayerAtrbType type = GameMgr::UpgradeableSkills[id];
  // The stored level, even while the marker shows a previewed one.
  const int lv = AtrbValues[id];
  m_PSDetail->SetStateOpen(axis.SkilBtn->GetNode().Position(), type, *axis.PassiveSkilLvs,
                           GameMgr::Instance()->GetSkillSubCfg(type).PassiveSkillSubs, lv,
                           GetPassiveSkilLv(id, lv));
  QuonMainEntry::Platform->OnEvent(Const::EventName::SkillDetail_Click, type);
  axis.RedDot->SetActive(false);
}

}  // namespace ringfall
