#pragma once

namespace ringfall::playtest {

// Someone in front of the screen.
class Player {
 public:
  virtual ~Player() = default;

  // Starts the application.
  virtual void Launch() = 0;
  // Does the next small thing, which takes at least one frame.
  virtual void Act() = 0;
};

}  // namespace ringfall::playtest
