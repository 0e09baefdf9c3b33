/*
 * Logs the message and instantiates a new pop-up for it, leaving `instans` on the newest one.
 */
#include "ui/widgets/msg_pop.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "ui/ui_mgr.h"

namespace ringfall {

MsgPop& MsgPop::Show(const std::string& text, float /*waitF*/) {
  Log::Info(text);
  instans = Template::Load(kPath).Instantiate(UIMgr::ChackBoxForm->GetNode()).Get<MsgPop>();
  instans->popText->SetText(text);
  return *instans;
}

}  // namespace ringfall
