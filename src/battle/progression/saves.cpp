#include "battle/progression/saves.h"

#include "engine/host/prefs.h"

namespace ringfall {
namespace {

Saves::Watcher& TheWatcher() {
  static Saves::Watcher watcher;
  return watcher;
}

void Tell(std::string_view key) {
  if (TheWatcher()) TheWatcher()(key);
}

}  // namespace

bool Saves::Write(std::string_view key, std::string_view text) {
  const bool written = engine::Prefs::Write(key, text);
  Tell(key);
  return written;
}

void Saves::Remove(std::string_view key) {
  // Nothing happens to the store then, so there is nothing to watch.
  if (!engine::Prefs::Has(key)) return;
  engine::Prefs::Remove(key);
  Tell(key);
}

void Saves::Watch(Watcher watcher) { TheWatcher() = std::move(watcher); }

}  // namespace ringfall
