#pragma once

#include <functional>

namespace engine {

// Gives static variables their default value again whenever a scene ends, so that tests and the
// playtester can restart the application within one process. Define one beside the variables:
//
//   const ResetOnRestart kReset{PlayerCtrl::StopEns};
class ResetOnRestart {
 public:
  template <class... T>
  explicit ResetOnRestart(T&... variables) {
    Register([&variables...] { ((variables = T{}), ...); });
  }

  static void ResetAll();

 private:
  static void Register(std::function<void()> reset);
};

}  // namespace engine
