#pragma once

#include <array>
#include <vector>

#include "battle/progression/configs.h"
#include "engine/canvas/controls.h"
#include "foundation/common.h"

namespace engine {
class Disc;
class Line;
class Polygon;
class Polyline;
class StateMachine;
}  // namespace engine

namespace ringfall {

class PassiveSkilDetail;
struct PlayerAtrbLevel;

// The hexagon chart of the run's attributes, with an axis for each of GameMgr::UpgradeableSkills.
// An axis shows its level, the levels at which its passive skill grows, and by its colour how far
// that has grown. A second polygon previews a selected card. The chart is small during play, and
// big on the card and pause screens, where a tap on an axis explains its passive skill.
class PlayerAtrb6Poly : public Component {
 public:
  static constexpr int kAxes = 6;
  // The length of an axis.
  static constexpr int MaxLong = 100;

  // One axis.
  struct SkillLineUI {
    Handle<Line> SldLine;
    Handle<Disc> SldDisc;
    Handle<Text> SkilSubTxt;
    // A tick for each threshold.
    std::vector<Handle<Node>> SkilGridObjs;
    Handle<Button> SkilBtn;
    // The profile's own thresholds.
    const SkillThresholds* PassiveSkilLvs = nullptr;
    // Up and down.
    std::array<Handle<Node>, 2> Arrows;
    Handle<Node> RedDot;
  };

  // Set by the scene.
  Handle<StateMachine> m_Anim;
  Handle<Polyline> m_Outer, m_InerLine;
  Handle<Polygon> m_TestIner, m_Iner;
  Handle<Node> m_PasSkilHolder;
  Handle<PassiveSkilDetail> m_PSDetail;

  std::array<SkillLineUI, kAxes> SkillLines;

  void Init();
  void OnStartGame();

  // With `isTest` the level goes to the preview. The second form then also marks its axis as
  // raised or, with `sub`, as lowered.
  void SetValue(const PlayerAtrbLevel& atrb, bool isTest);
  void SetValue(PlayerAtrbType type, int value, bool isTest, bool sub);
  void SetActTestIner(bool b);
  // Ends a preview.
  void SetAllTest();

  void SetBig();
  // Also closes the popup, which has no place in play.
  void SetSmall();

  // Both throw for an attribute that is not on the chart.
  int GetAtrbID(PlayerAtrbType type) const { return SkilTypToID.At(type); }
  // Its node carries the axis's Button.
  UiRect& GetBtnRect(PlayerAtrbType type) const;

  // The length of one level. An axis holds ten levels while an attribute is above 4, else five.
  float GetOneSkilGrid();
  void SetSkilGrids();
  int GetPassiveSkilLv(int id, int lvValue) const;
  void SetPassiveSkilUI(int id, int passLv, bool istest);
  void OpenSkilDetail(int id);

 private:
  void PlaceLevel(int id, int level, bool isTest);
  void MarkAxis(int id, Color color, float scale, bool up, bool down) const;

  std::array<int, kAxes> AtrbValues{};
  OrderedMap<PlayerAtrbType, int> SkilTypToID;
  // The passive level that each axis showed last; a higher one brings its red dot.
  std::array<int, kAxes> m_PassSkillLvs{};
  // The chart has been on the ten-level scale in this game.
  bool is5To10 = false;
  // The level length that the ticks were placed for.
  float m_TickGrid = 0;
};

}  // namespace ringfall
