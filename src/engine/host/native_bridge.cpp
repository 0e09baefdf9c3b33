/*
 * Connects the current scene with native code in both directions. Calls go out at once: CallStatic
 * looks up a registered function by class and method name and returns its result. Messages come
 * back in two steps: PostMessage only queues them, and DeliverMessages later hands each to the
 * listeners at its address, in the order posted.
 */
#include "engine/host/native_bridge.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Bridge : Service {
  // The receiver and the message's name.
  using Address = std::pair<std::string, std::string>;
  using Class = std::map<std::string, NativeBridge::Method, std::less<>>;

  std::map<std::string, Class, std::less<>> classes;
  std::map<Address, Event<const std::string&>> listeners;
  std::vector<std::pair<Address, std::string>> posted;
};

Bridge& TheBridge() { return Scene::Current().GetService<Bridge>(); }

}  // namespace

void NativeBridge::RegisterMethod(std::string className, std::string methodName, Method method) {
  // Creates the class with its first method. Registering the same pair of names again replaces the
  // earlier function.
  TheBridge().classes[std::move(className)][std::move(methodName)] = std::move(method);
}

bool NativeBridge::HasClass(std::string_view className) {
  return TheBridge().classes.contains(className);
}

NativeValue NativeBridge::CallStatic(std::string_view className, std::string_view methodName,
                                     const Arguments& arguments) {
  if (!HasClass(className)) throw std::runtime_error(fmt::format("no native class {}", className));
  const Bridge::Class& methods = TheBridge().classes.find(className)->second;
  const auto found = methods.find(methodName);
  if (found == methods.end()) {
    throw std::runtime_error(fmt::format("no native method {}.{}", className, methodName));
  }
  // A copy, since a method may register another in its own place.
  const Method method = found->second;
  return method(arguments);
}

void NativeBridge::Listen(const Object& owner, std::string receiver, std::string message,
                          std::function<void(const std::string&)> handler) {
  // Listeners at the same address share one event, so a later one joins the earlier ones.
  TheBridge().listeners[{std::move(receiver), std::move(message)}].Add(owner, std::move(handler));
}

void NativeBridge::PostMessage(std::string receiver, std::string message, std::string text) {
  TheBridge().posted.emplace_back(Bridge::Address(std::move(receiver), std::move(message)),
                                  std::move(text));
}

void NativeBridge::DeliverMessages() {
  Bridge& bridge = TheBridge();
  // The queue is emptied before the first handler runs. A message posted by a handler thus lands
  // in the new queue and waits for the next delivery, and the list being walked never changes
  // underneath the loop.
  for (const auto& [address, text] : std::exchange(bridge.posted, {})) {
    if (const auto found = bridge.listeners.find(address); found != bridge.listeners.end()) {
      found->second(text);
    } else {
      Log::Warning(fmt::format("nobody listens for {}.{}", address.first, address.second));
    }
  }
}

}  // namespace engine
