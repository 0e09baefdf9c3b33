#pragma once

#include "foundation/common.h"

namespace ringfall {

// Adds "GameEntry" and its "Platform". `debug` is the debug flag wherever no SDK supplies one.
void AddGameEntry(Node& root, bool debug);

}  // namespace ringfall
