/*
 * Waits on a menu for a reading time and calls `choose` only afterwards, so that the choice fits
 * the state the menu has by then.
 */
#include "playtest/menu_reading.h"

#include "playtest/view.h"

namespace ringfall::playtest {

void ReadAndPress(GameDriver& driver, float seconds,
                  const std::function<const engine::Control*()>& choose) {
  const std::string screen = ScreenName();
  driver.RunSeconds(seconds);
  if (ScreenName() != screen) return;
  const engine::Control* control = choose();
  if (control && CanReach(*control)) driver.Tap(control->KeyPressPoint());
}

}  // namespace ringfall::playtest
