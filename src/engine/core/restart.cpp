/*
 * Collects reset callbacks and runs them in order of registration.
 */
#include "engine/core/restart.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
  // Created on first use, so static initializers in other files can register at any time.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void ResetOnRestart::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetOnRestart::ResetAll() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace engine
