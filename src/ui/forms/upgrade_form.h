#pragma once

#include <vector>

#include "ui/forms/base_form.h"

namespace ringfall {

class AttributeSlider;

// Rows for putting skill points into attributes by hand. No screen leads here at present.
class UpgradeForm : public BaseForm {
 public:
  // Set by the scene.
  std::vector<Handle<AttributeSlider>> mAttributeSliders;

  void InitForm() override;
};

}  // namespace ringfall
