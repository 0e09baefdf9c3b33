#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/progression/configs.h"
#include "engine/canvas/controls.h"
#include "foundation/common.h"

namespace ringfall {

// The chart's popup: how far one attribute has come, and what its passive skill does or will do.
// Its node is the popup's panel.
class PassiveSkilDetail : public Component {
 public:
  // The slider's width for one level.
  static constexpr float OneGrid = 50;

  // Set by the scene.
  std::vector<Handle<UiRect>> m_Grids;
  std::vector<Handle<Text>> m_GridLvTxts;
  Handle<Slider> m_SkillSld;
  Handle<Image> m_LineImg, m_Handlerimg, m_Icon, m_IconBG;
  Handle<Text> m_SkilValueTxt, m_TitleTxt, m_SubTxt;

  // `subs` are the text keys of the three passive levels. The popup keeps its place, whatever
  // `pos`.
  void SetStateOpen(Vec3 pos, PlayerAtrbType type, const SkillThresholds& thresholds,
                    const std::array<std::string, 3>& subs, int lv, int passLv);
  void Close() { GetNode().SetActive(false); }
  bool IsOpen() const { return GetNode().IsActive(); }
};

}  // namespace ringfall
