/*
 * Answers the clip's events: SHOW runs the callback at the hint's position and unlists the hint,
 * DIE destroys it.
 */
#include "battle/rounds/enemy_show_hint.h"

#include "battle/rounds/game_mgr.h"

namespace ringfall {

void EnemyShowHint::OnAnimEvent(std::string_view name) {
  if (name == "SHOW") {
    if (OnShowOverCall) OnShowOverCall(GetNode().Position());
    GameMgr::Instance()->RemoveEnShowHint(*this);
  } else if (name == "DIE") {
    GetNode().Destroy();
  }
}

}  // namespace ringfall
