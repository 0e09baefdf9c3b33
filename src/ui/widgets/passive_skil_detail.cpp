#include "ui/widgets/passive_skil_detail.h"

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "foundation/util_base.h"

namespace ringfall {
namespace {

using UtilBase::ColorUtil::TryParseHtmlString;
using UtilBase::LangUtil::GetStr;

// The shop lowers only these thresholds; the last one's mark stays at the slider's end.
constexpr int kMovableMarks = 2;

}  // namespace

void PassiveSkilDetail::SetStateOpen(Vec3, PlayerAtrbType type, const SkillThresholds& thresholds,
                                     const std::array<std::string, 3>& subs, int lv, int passLv) {
  for (int i = 0; i < kMovableMarks; ++i) {
    m_Grids[i]->SetAnchoredPosition({static_cast<float>(thresholds[i]) * OneGrid, 0});
    m_GridLvTxts[i]->SetText(ToText(thresholds[i]));
  }
  m_SkillSld->SetValue(static_cast<float>(lv));
  m_SkillSld->handle->GetNode().SetActive(lv > 0);
  m_SkilValueTxt->SetText(ToText(lv));

  // At level 0 too, or the text of the attribute that was shown last would stay.
  if (passLv < 1) {
    m_SubTxt->SetText(GetStr("LvUpMoreKEY", thresholds[0] - lv) + "\n" + GetStr(subs[0]));
    m_SubTxt->color = TryParseHtmlString(Const::PlayerDarkColor);
  } else {
    m_SubTxt->SetText(GetStr("CurSkillKEY") + "\n" + GetStr(subs.at(passLv - 1)));
    m_SubTxt->color = TryParseHtmlString(Const::PlayerPurpleColor);
  }

  const GameCfg::SkillSubCfg& cfg = GameMgr::Instance()->GetSkillSubCfg(type);
  m_Icon->sprite = cfg.SkillIcon;
  m_TitleTxt->SetText(GetStr(cfg.SkillName));
  GetNode().SetActive(true);
}

}  // namespace ringfall
