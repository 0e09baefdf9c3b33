#pragma once

#include <string>

#include "engine/canvas/graphics.h"
#include "foundation/common.h"

namespace ringfall {

// A toast: a short message, made anew each time, that its own clip removes.
class MsgPop : public Component {
 public:
  static constexpr char kPath[] = "Prefab/UI/MsgPop";

  // The latest one.
  static inline Handle<MsgPop> instans;

  Handle<Text> popText;

  // The clip alone decides how long it stays, whatever `waitF` says.
  static MsgPop& Show(const std::string& text, float waitF = 0);
  void SelfDes() { GetNode().Destroy(); }
};

}  // namespace ringfall
