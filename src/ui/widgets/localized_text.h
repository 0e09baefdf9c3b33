#pragma once

#include <string>

#include "foundation/common.h"

namespace ringfall {

// Keeps the text on its node in the selected language, for captions that no form writes.
class LocalizedText : public Component {
 public:
  explicit LocalizedText(std::string key) : m_Key(std::move(key)) {}

  void OnCreate() override;

 private:
  void Refresh();

  std::string m_Key;
};

}  // namespace ringfall
