#pragma once

#include "foundation/platform/platform_interface.h"

namespace ringfall {

// Platforms that have no SDK yet and keep every default answer.
class IOSComponet : public PlatformInterface {};
class WebComponet : public PlatformInterface {};

}  // namespace ringfall
