#pragma once

#include "engine/canvas/canvas.h"
#include "foundation/common.h"

namespace ringfall {

// Clicks as soon as a finger lands on its button.
class BtnSound : public Component, public PointerHandler {
 public:
  // Cancel and back buttons sound different.
  bool IsCancle = false;

  void OnPointerDown(const Pointer&) override { ClickSound(); }
  void ClickSound();
};

// Shrinks its button while a finger is on it.
class TouchBtn : public Component, public PointerHandler {
 public:
  void OnEnable() override;
  void OnPointerDown(const Pointer&) override { OnBtnDown(); }
  void OnPointerUp(const Pointer&) override { OnBtnUp(); }

  void OnBtnDown();
  void OnBtnUp();
};

}  // namespace ringfall
