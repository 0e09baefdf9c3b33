#pragma once

#include <optional>
#include <string>
#include <string_view>

// The running scene's preferences store: one file, <key>.json, for each key. A key is letters,
// digits, '_' and '-'; any other is refused. A failed write is logged and leaves the old text.
//
// The store never writes through a link, and never takes a file that it could not read, or could
// not keep a copy of, for one it may replace: such a key is frozen, left as it is for the rest of
// the run. Only one running copy of the program saves into a folder; a second one saves nothing.
// Where the folder cannot be claimed at all, the store says so and saves without a claim.
namespace engine::Prefs {

// Until this is called, the store is in memory only. The folder is claimed at the first use.
void UseFolder(std::string folder);
const std::string& Folder();

// Whether anything stands under the key's name, even something that cannot be read, but for a
// file that could not be removed.
bool Has(std::string_view key);
// Nothing when the key is absent, or when its file cannot be read: that is logged, with why, and
// freezes the key. Of a file of absurd size only the beginning is read.
std::optional<std::string> Read(std::string_view key);
// Atomic and durable. Returns whether it succeeded. Other keys are not written while a removal
// stands that could neither be done nor noted (see Remove), nor any key while the folder of such
// a removal has gone away.
bool Write(std::string_view key, std::string_view text);
// A file that the disk will not let go is taken as removed from then on, until a write replaces
// it: for the rest of the run, and for later runs too through a note beside it
// (<key>.json.removed), which names what the file holds (where it lies, if it cannot be read).
// Whatever else stands where the note goes is kept aside first. Where the note cannot be left
// either, each later write of another key first tries again to remove the file, or else to note
// it, and is refused while neither can be done, so that a later run never finds the file beside
// what was saved after its removal. The log says which.
void Remove(std::string_view key);
// Keeps the stored text under a name of its own, <key>.json.damaged-<n>, and says so in one line.
// A text kept once is not kept again. Where no copy can be made, the key is frozen.
void KeepDamaged(std::string_view key);

// Whether the key is left as it is for the rest of the run.
bool IsFrozen(std::string_view key);
// False while another running copy of the program saves into the folder.
bool IsSaving();

}  // namespace engine::Prefs
