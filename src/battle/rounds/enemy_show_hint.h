#pragma once

#include <functional>
#include <string_view>

#include "foundation/common.h"

namespace ringfall {

// Announces an enemy or a boss. Its clip says when that one appears and when the hint is over.
class EnemyShowHint : public Component {
 public:
  std::function<void(Vec3)> OnShowOverCall;

  // For the clip's events "SHOW" and "DIE".
  void OnAnimEvent(std::string_view name);
};

}  // namespace ringfall
