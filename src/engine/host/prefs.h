#pragma once

#include <optional>
#include <string>
#include <string_view>

// The running scene's preferences store: one file, <key>.json, for each key. A key is letters,
// digits, '_' and '-'; any other is refused. A failed write is logged and leaves the old text.
namespace engine::Prefs {

// Until this is called, the store is in memory only.
void UseFolder(std::string folder);
const std::string& Folder();

bool Has(std::string_view key);
// A file that cannot be read gives an empty text, and one of absurd size only its beginning.
std::optional<std::string> Read(std::string_view key);
// Atomic and durable. Returns whether it succeeded.
bool Write(std::string_view key, std::string_view text);
void Remove(std::string_view key);
// Keeps a copy of the stored text as <key>.json.damaged, and says so in one line.
void KeepDamaged(std::string_view key);

}  // namespace engine::Prefs
