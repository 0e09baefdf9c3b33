#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A boxed value on its way to or from native code.
struct NativeValue {
  using List = std::vector<NativeValue>;
  using Map = std::vector<std::pair<std::string, NativeValue>>;
  struct Json {
    std::string text;
  };

  std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, List, Map, Json>
      value;
};

// The running scene's way to the device's native classes, which are registered by name, and their
// way back.
namespace NativeBridge {

using Arguments = std::vector<NativeValue>;
using Method = std::function<NativeValue(const Arguments&)>;

void RegisterMethod(std::string className, std::string methodName, Method method);
bool HasClass(std::string_view className);
// Throws when the class or method is missing, and passes on what the method throws.
NativeValue CallStatic(std::string_view className, std::string_view methodName,
                       const Arguments& arguments = {});

// Messages go to a receiver by name, at the start of the next frame.
void Listen(const Object& owner, std::string receiver, std::string message,
            std::function<void(const std::string&)> handler);
void PostMessage(std::string receiver, std::string message, std::string text);
void DeliverMessages();

}  // namespace NativeBridge

}  // namespace engine
