#pragma once

#include <functional>
#include <string_view>

// Every change that the game makes to its two saves goes through here, so that the changes can be
// watched: the tests count them, and can stop the program right after any one of them.
namespace ringfall::Saves {

// Returns whether the store took it.
bool Write(std::string_view key, std::string_view text);
void Remove(std::string_view key);

// Called with the key after each change has been handed to the store, even one that the store
// could not make. Empty stops watching.
using Watcher = std::function<void(std::string_view key)>;
void Watch(Watcher watcher);

}  // namespace ringfall::Saves
