#pragma once

#include "engine/host/locale.h"
#include "foundation/platform/platform_interface.h"

namespace ringfall {

// Stands in for the SDK where there is none. It keeps the defaults, but is in debug mode only when
// told so and speaks the system's language.
class DesktopComponent : public PlatformInterface {
 public:
  explicit DesktopComponent(bool debug) : m_Debug(debug) {}

  SdkText CustomMethodByString(const std::string& eventName, const std::string& param) override {
    if (eventName == "GetLocale") return std::to_string(Locale::SystemPreference());
    return PlatformInterface::CustomMethodByString(eventName, param);
  }

  bool CustomMethodGetBool(const std::string& funcName) override {
    return funcName == "isopenDebug" ? m_Debug : PlatformInterface::CustomMethodGetBool(funcName);
  }

 private:
  bool m_Debug;
};

}  // namespace ringfall
