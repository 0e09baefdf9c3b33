/*
 * Looks up the text for its key on creation, and again each time the locale reports a change.
 */
#include "ui/widgets/localized_text.h"

#include "engine/canvas/graphics.h"
#include "engine/host/locale.h"
#include "foundation/util_base.h"

namespace ringfall {

void LocalizedText::OnCreate() {
  Locale::OnChanged().Add(*this, [this] { Refresh(); });
  Refresh();
}

void LocalizedText::Refresh() { GetNode().Get<Text>().SetText(UtilBase::LangUtil::GetStr(m_Key)); }

}  // namespace ringfall
