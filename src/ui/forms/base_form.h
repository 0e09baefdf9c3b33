#pragma once

#include "engine/animation/clip_player.h"
#include "foundation/common.h"

namespace ringfall {

// One screen of the interface. Overrides call the base first. A closed form keeps its state.
class BaseForm : public Component {
 public:
  // Once, before any form is opened.
  virtual void InitForm() { m_OpenAnim = GetNode().TryGet<ClipPlayer>(); }
  virtual void Open() { GetNode().SetActive(true); }
  virtual void Close() { GetNode().SetActive(false); }

  bool IsOpen() const { return GetNode().IsActive(); }

 protected:
  Handle<ClipPlayer> m_OpenAnim;
};

}  // namespace ringfall
