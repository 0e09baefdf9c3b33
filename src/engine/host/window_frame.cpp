#include "engine/host/window_frame.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The share of the usable area that the window takes: the rest is a margin that holds a title bar
// and keeps the frame clear of the edges.
constexpr double kShare = 0.9;
// Narrower than 4:3 or wider than 21:9 and the interface would leave bands or crowd itself.
constexpr double kNarrowest = 4.0 / 3, kWidest = 21.0 / 9;
constexpr int kLeastWidth = 640, kLeastHeight = 360;

int Round(double length) { return static_cast<int>(std::lround(length)); }

}  // namespace

DesktopRect FirstWindowFrame(const DesktopRect& usable) {
  const int usableWidth = std::max(usable.width, 1), usableHeight = std::max(usable.height, 1);
  double width = usableWidth * kShare, height = usableHeight * kShare;
  width = std::min(width, height * kWidest);
  height = std::min(height, width / kNarrowest);
  const DesktopRect least = SmallestWindow(usable);
  const int w = std::clamp(Round(width), least.width, usableWidth);
  const int h = std::clamp(Round(height), least.height, usableHeight);
  return {usable.x + (usableWidth - w) / 2, usable.y + (usableHeight - h) / 2, w, h};
}

DesktopRect SmallestWindow(const DesktopRect& usable) {
  // On a display smaller than that, the window may still shrink to fit it.
  return {0, 0, std::clamp(usable.width, 1, kLeastWidth),
          std::clamp(usable.height, 1, kLeastHeight)};
}

}  // namespace engine
