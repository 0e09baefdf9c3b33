#pragma once

namespace engine {

// A rectangle of the desktop, in its units.
struct DesktopRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Where a window first opens on a display whose usable area (the desktop less its panels) is
// `usable`: as large as leaves room for a title bar and a margin, in a landscape shape the game
// lays out well, centred, and wholly inside the area.
DesktopRect FirstWindowFrame(const DesktopRect& usable);

// The least size that a player may shrink the window to on that display.
DesktopRect SmallestWindow(const DesktopRect& usable);

}  // namespace engine
