#pragma once

#include <string>

#include "foundation/common.h"

namespace ringfall {

// Sits on an animated node and relays the text events of its clips to whoever listens.
class AnimEventHelper : public Component {
 public:
  Event<std::string> OnAnimEvent;

  void OnAnimEventCall(const std::string& eStr) const { OnAnimEvent(eStr); }
};

}  // namespace ringfall
