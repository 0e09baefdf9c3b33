#include "engine/host/prefs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <system_error>
#include <variant>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLongestText = 16 << 20;
constexpr std::string_view kDamagedSuffix = ".damaged";
constexpr std::string_view kDraftSuffix = ".tmp";
constexpr std::string_view kRemovedSuffix = ".removed";
constexpr char kLockName[] = "saves.lock";
// Kept copies are numbered; past this many, something else is badly wrong.
constexpr int kMostKeptCopies = 10'000;

std::string Reason(int error) { return std::generic_category().message(error); }

template <class Result>
Result Checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

// An open file or folder, closed with it. Every failure throws a std::system_error.
class Descriptor {
 public:
  Descriptor() = default;
  Descriptor(const std::string& path, int flags, mode_t mode = 0666)
      : m_Number(Checked(open(path.c_str(), flags | O_CLOEXEC, mode))) {}
  Descriptor(Descriptor&& other) noexcept : m_Number(std::exchange(other.m_Number, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(m_Number, other.m_Number);
    return *this;
  }
  ~Descriptor() {
    if (m_Number >= 0) close(m_Number);
  }

  bool IsOpen() const { return m_Number >= 0; }
  int Number() const { return m_Number; }

  void Write(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t written = write(m_Number, text.data(), text.size());
      if (written < 0 && errno == EINTR) continue;
      text.remove_prefix(Checked(written));
    }
  }
  // At most `limit` bytes.
  std::string Read(size_t limit) const {
    std::string text;
    char block[1 << 16];
    while (text.size() < limit) {
      const ssize_t count = read(m_Number, block, std::min(sizeof block, limit - text.size()));
      if (count < 0 && errno == EINTR) continue;
      if (Checked(count) == 0) break;
      text.append(block, count);
    }
    return text;
  }
  void Flush() const { Checked(fsync(m_Number)); }
  struct stat Status() const {
    struct stat status {};
    Checked(fstat(m_Number, &status));
    return status;
  }

 private:
  int m_Number = -1;
};

// Tells the text that a removal could not take away from any that takes its place later: by what
// it holds, its length and a hash of its bytes, so that it holds in a copy of the folder and on a
// disk attached again. A new text of the same bytes is told apart only because every write
// forgets the removal and takes its note away; where the note cannot be taken away, that holds
// for the rest of the run alone.
struct TextMark {
  uint64_t size = 0, hash = 0;
  bool operator==(const TextMark&) const = default;
};

// Where a file lies, as notes of earlier versions named it, and as a file is named that cannot
// be read: the disk, the file's number on it, its size and when it was last written.
struct PlaceMark {
  uint64_t device = 0, number = 0, size = 0, modified = 0;

  static PlaceMark Of(const struct stat& status) {
    return {status.st_dev, status.st_ino, static_cast<uint64_t>(status.st_size),
            static_cast<uint64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                static_cast<uint64_t>(status.st_mtim.tv_nsec)};
  }
  bool operator==(const PlaceMark&) const = default;
};

using RemovedMark = std::variant<TextMark, PlaceMark>;

// 64-bit FNV-1a: the same for the same bytes on every machine and in every version.
uint64_t HashOf(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const char byte : bytes) {
    hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  }
  return hash;
}

std::string NoteText(const RemovedMark& mark) {
  if (const auto* text = std::get_if<TextMark>(&mark)) {
    return fmt::format("text {} {:016x}\n", text->size, text->hash);
  }
  const auto& place = std::get<PlaceMark>(mark);
  return fmt::format("{} {} {} {}\n", place.device, place.number, place.size, place.modified);
}

std::optional<RemovedMark> ParseNote(const std::string& note) {
  std::istringstream stream(note);
  std::string word;
  if (note.starts_with("text ")) {
    TextMark text;
    if (stream >> word >> text.size >> std::hex >> text.hash) return text;
    return std::nullopt;
  }
  PlaceMark place;
  if (stream >> place.device >> place.number >> place.size >> place.modified) return place;
  return std::nullopt;
}

// The store of the running scene: where it keeps its files, what it must leave alone, and whether
// this copy of the program may save there at all.
struct Store : Service {
  // Of the folder, by this copy: not tried yet, held, impossible to lock (so we go on without), or
  // held by another copy.
  enum class Claim { NotYet, Ours, NoLock, Elsewhere };

  std::string folder;
  // Stands in for the folder while there is none.
  std::map<std::string, std::string> memory;
  // Paths that are left as they are for the rest of the run.
  std::map<std::string, std::string, std::less<>> frozen;
  // A file that could not be removed, and reads as gone for as long as it stands there.
  struct Removal {
    // Nothing where the file could not be looked at: whatever stands there is gone.
    std::optional<RemovedMark> mark;
    // Whether a note on the disk tells later runs too. Until one does, nothing else is saved.
    bool noted = false;
  };
  std::map<std::string, Removal, std::less<>> removed;
  // Paths whose removal is over although its note could not be taken away: the note is not read
  // again in this run.
  std::set<std::string, std::less<>> spent;
  Claim claim = Claim::NotYet;
  Descriptor lock;
  // The folder as it was claimed, so that one put in its place since is told apart.
  std::optional<std::pair<dev_t, ino_t>> claimed;
  int drafts = 0;
};

Store& TheStore() { return Scene::Current().GetService<Store>(); }
bool InMemory() { return TheStore().folder.empty(); }
std::string PathOf(std::string_view key) {
  return fs::path(TheStore().folder) / fmt::format("{}.json", key);
}

bool AcceptKey(std::string_view key) {
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  };
  if (!key.empty() && std::ranges::all_of(key, allowed)) return true;
  Log::Alert(LogLevel::Error, fmt::format("\"{}\" cannot be a preferences key", key));
  return false;
}

// Says so once.
void Freeze(const std::string& path, const std::string& what) {
  if (!TheStore().frozen.emplace(path, what).second) return;
  Log::Alert(LogLevel::Error,
             fmt::format("{}; it is left as it is, and this run saves nothing in its place", what));
}

// Drafts that a killed writer left. Only the copy that holds the folder may take them away.
void RemoveStaleDrafts(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename();
    if (name.find(".json.") == std::string::npos || !name.ends_with(kDraftSuffix)) continue;
    if (entry.is_symlink(error) || !entry.is_directory(error)) unlink(entry.path().c_str());
  }
}

std::optional<std::pair<dev_t, ino_t>> FolderIdentity(const std::string& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

// Claims the folder for this copy of the program, at the first use of the store. The lock lives
// as long as the store, and is given back by the system however the program ends.
Store::Claim ClaimFolder() {
  Store& store = TheStore();
  if (store.claim != Store::Claim::NotYet) return store.claim;
  std::error_code folderError;
  fs::create_directories(store.folder, folderError);
  store.claimed = FolderIdentity(store.folder);
  const std::string path = fs::path(store.folder) / kLockName;
  // Read only, since a lock needs no more, and a file open for writing would keep the disk from
  // being made read only. Never blocking, for a pipe put in its place would wait for a writer.
  // Where the lock cannot be made, the cause is why the folder or the file could not be made:
  // that it is then missing says nothing.
  std::string why = folderError ? folderError.message() : "";
  for (const int flags : {O_RDONLY | O_CREAT, O_RDONLY}) {
    try {
      store.lock = Descriptor(path, flags | O_NOFOLLOW | O_NONBLOCK);
      const mode_t mode = store.lock.Status().st_mode;
      if (S_ISREG(mode) || S_ISDIR(mode)) break;
      why = "it is no plain file";
      store.lock = {};
      break;
    } catch (const std::system_error& error) {
      if (why.empty()) why = error.code().message();
    }
  }
  store.claim = Store::Claim::NoLock;
  if (store.lock.IsOpen()) {
    if (flock(store.lock.Number(), LOCK_EX | LOCK_NB) == 0) {
      store.claim = Store::Claim::Ours;
      RemoveStaleDrafts(store.folder);
      return store.claim;
    }
    if (errno == EWOULDBLOCK) {
      store.claim = Store::Claim::Elsewhere;
      Log::Alert(LogLevel::Error,
                 fmt::format("another running copy of the game saves into {}; this copy saves "
                             "nothing, so that neither undoes the other",
                             store.folder));
      return store.claim;
    }
    // A disk without locks, such as a network disk whose lock service is missing.
    why = Reason(errno);
  }
  Log::Alert(LogLevel::Warning,
             fmt::format("could not claim {} ({}); another running copy of the game saving "
                         "there would not be noticed",
                         path, why));
  return store.claim;
}

bool MaySave(const std::string& path) {
  return ClaimFolder() != Store::Claim::Elsewhere && !TheStore().frozen.contains(path);
}

// A draft of a name of its own, which never was a file or a link before.
std::pair<Descriptor, std::string> NewDraft(const std::string& path) {
  for (int attempt = 0;; ++attempt) {
    std::string draft =
        fmt::format("{}.{}-{}{}", path, getpid(), ++TheStore().drafts, kDraftSuffix);
    try {
      return {Descriptor(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW), std::move(draft)};
    } catch (const std::system_error& error) {
      if (error.code() != std::errc::file_exists || attempt > 100) throw;
    }
  }
}

// Has `fill` write a draft, which `place` puts in its place only once it is wholly on the disk.
template <class Fill, class Place>
void WriteDraft(const std::string& path, const Fill& fill, const Place& place) {
  fs::create_directories(TheStore().folder);
  const Descriptor folder(TheStore().folder, O_RDONLY | O_DIRECTORY);
  // Forked writers of one copy must not rename over each other's half-done steps.
  flock(folder.Number(), LOCK_EX);
  auto [file, draft] = NewDraft(path);
  try {
    fill(file);
    file.Flush();
    place(draft);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
  folder.Flush();
}

// Runs a file operation, and logs instead of throwing when it fails.
template <class Operation>
bool Attempt(std::string_view verb, const std::string& path, const Operation& operation) {
  try {
    operation();
    return true;
  } catch (const std::system_error& error) {
    Log::Alert(LogLevel::Error,
               fmt::format("could not {} {}: {}", verb, path, error.code().message()));
    return false;
  }
}

// What stands at the path, if it is no plain file.
std::optional<std::string> Oddity(const std::string& path, mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISLNK(mode)) return fmt::format("{} is a symbolic link, which is not followed", path);
  if (S_ISDIR(mode)) return fmt::format("{} is a folder, not a file", path);
  return fmt::format("{} is not a plain file", path);
}

// The file at the path, opened without following a link; nothing, with why, when it cannot be.
std::optional<Descriptor> OpenStored(const std::string& path, std::string& why) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    why = fmt::format("could not read {}: {}", path, Reason(errno));
    return std::nullopt;
  }
  if (auto odd = Oddity(path, status.st_mode)) {
    why = *odd;
    return std::nullopt;
  }
  try {
    Descriptor file(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    // It may have been swapped since it was looked at.
    if (auto odd = Oddity(path, file.Status().st_mode)) {
      why = *odd;
      return std::nullopt;
    }
    return file;
  } catch (const std::system_error& error) {
    why = fmt::format("could not read {}: {}", path, error.code().message());
    return std::nullopt;
  }
}

// The whole text at `path`; or nothing, and `why`.
std::optional<std::string> ReadStored(const std::string& path, std::string& why) {
  std::optional<Descriptor> file = OpenStored(path, why);
  if (!file) return std::nullopt;
  try {
    return file->Read(kLongestText);
  } catch (const std::system_error& error) {
    why = fmt::format("could not read {}: {}", path, error.code().message());
    return std::nullopt;
  }
}

std::optional<std::string> ReadWhole(const std::string& path) {
  std::string why;
  return ReadStored(path, why);
}

// The kept copy that already holds the same text as the file at `path`, if any.
std::optional<std::string> KeptBefore(const std::string& path, const struct stat& original) {
  const fs::path stored(path);
  const std::string prefix = stored.filename().string() + std::string(kDamagedSuffix);
  std::optional<std::string> text;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(stored.parent_path(), error)) {
    if (!entry.path().filename().string().starts_with(prefix)) continue;
    struct stat kept {};
    if (lstat(entry.path().c_str(), &kept) != 0 || !S_ISREG(kept.st_mode)) continue;
    if (kept.st_dev == original.st_dev && kept.st_ino == original.st_ino)
      return entry.path().string();
    if (kept.st_size != original.st_size || kept.st_size > off_t{kLongestText}) continue;
    if (!text) text = ReadWhole(path);
    if (text && ReadWhole(entry.path()) == text) return entry.path().string();
  }
  return std::nullopt;
}

std::string KeptName(const std::string& path, int number) {
  return fmt::format("{}{}-{}", path, kDamagedSuffix, number);
}

// A copy, for a file system without hard links. It is put in place under a free name, never over
// another file.
std::string CopyAside(const std::string& path, const Descriptor& original) {
  if (original.Status().st_size > off_t{kLongestText}) {
    throw std::system_error(std::make_error_code(std::errc::file_too_large));
  }
  const std::string text = original.Read(kLongestText);
  std::string kept;
  WriteDraft(
      path, [&](const Descriptor& draft) { draft.Write(text); },
      [&](const std::string& draft) {
        for (int number = 1;; ++number) {
          kept = KeptName(path, number);
          if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) {
            return;
          }
          if (errno != EEXIST || number >= kMostKeptCopies) Checked(-1);
        }
      });
  return kept;
}

// Keeps the text under a free name: a second name for the same file, which the store's writes
// never change in place since they replace whole files; else a copy. Returns the name.
std::string KeepAside(const std::string& path, const Descriptor& original) {
  int linkError = 0;
  for (int number = 1; number <= kMostKeptCopies && !linkError; ++number) {
    const std::string kept = KeptName(path, number);
    // Without AT_SYMLINK_FOLLOW, a link is never followed.
    if (linkat(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), 0) == 0) {
      Descriptor(TheStore().folder, O_RDONLY | O_DIRECTORY).Flush();
      return kept;
    }
    if (errno != EEXIST) linkError = errno;
  }
  // Where the folder cannot take a new name at all, a copy cannot help.
  if (linkError == EROFS || linkError == EACCES || linkError == ENOSPC || linkError == EDQUOT) {
    throw std::system_error(linkError, std::generic_category());
  }
  return CopyAside(path, original);
}

// A removal that failed is noted beside the file, so that later runs take it as removed too.
std::string NoteOf(const std::string& path) { return path + std::string(kRemovedSuffix); }

// What the note at the path says was removed: nothing where there is no note, or what stands
// there is none.
std::optional<RemovedMark> ReadNote(const std::string& note) {
  std::string why;
  std::optional<Descriptor> file = OpenStored(note, why);
  try {
    if (file) return ParseNote(file->Read(1 << 10));
  } catch (const std::system_error&) {
  }
  return std::nullopt;
}

// What the file at the path holds; else, where it cannot be read, where it lies. Nothing, with
// why, where it cannot be looked at.
std::optional<RemovedMark> MarkOf(const std::string& path, std::string& why) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    why = Reason(errno);
    return std::nullopt;
  }
  std::optional<Descriptor> file = OpenStored(path, why);
  try {
    if (file) {
      const auto size = static_cast<uint64_t>(file->Status().st_size);
      return TextMark{size, HashOf(file->Read(kLongestText))};
    }
  } catch (const std::system_error&) {
  }
  return PlaceMark::Of(status);
}

// Whether the file found at the path is the one that the mark names; nothing where it cannot be
// told, since the file cannot be read just then.
std::optional<bool> Matches(const RemovedMark& mark, const std::string& path,
                            const struct stat& found) {
  if (const auto* place = std::get_if<PlaceMark>(&mark)) return PlaceMark::Of(found) == *place;
  const auto& text = std::get<TextMark>(mark);
  if (!S_ISREG(found.st_mode) || static_cast<uint64_t>(found.st_size) != text.size) return false;
  const std::optional<std::string> held = ReadWhole(path);
  if (!held) return std::nullopt;
  return HashOf(*held) == text.hash;
}

// Notes of earlier versions named where the file lay, which a copy of the folder does not keep:
// one that still names the file is written anew, to name what it holds.
void RenewNote(const std::string& path, Store::Removal& removal) {
  std::string why;
  const std::optional<RemovedMark> mark = MarkOf(path, why);
  if (!mark || !std::holds_alternative<TextMark>(*mark) || !MaySave(path)) return;
  const std::string note = NoteOf(path);
  try {
    WriteDraft(
        note, [&](const Descriptor& draft) { draft.Write(NoteText(*mark)); },
        [&](const std::string& draft) { fs::rename(draft, note); });
    removal.mark = mark;
  } catch (const std::system_error&) {
  }
}

// Whether the file found at `path` (none where it could not be looked at) is one that could not be
// removed; one that cannot be looked at or read just then is taken to be. A note left by an
// earlier run is looked for until one is found, then remembered.
bool IsTakenAsRemoved(const std::string& path, const struct stat* found) {
  Store& store = TheStore();
  auto known = store.removed.find(path);
  if (known == store.removed.end()) {
    if (store.spent.contains(path)) return false;
    std::optional<RemovedMark> mark = ReadNote(NoteOf(path));
    if (!mark) return false;
    known = store.removed.emplace(path, Store::Removal{mark, true}).first;
    if (found && std::holds_alternative<PlaceMark>(*mark) &&
        Matches(*mark, path, *found).value_or(false)) {
      RenewNote(path, known->second);
    }
  }
  const std::optional<RemovedMark>& mark = known->second.mark;
  return !mark || !found || Matches(*mark, path, *found).value_or(true);
}

// Once a new text stands at the path, or none, the failed removal no longer matters. Only a note
// is taken away: whatever else stands in its place is no business of this.
void ForgetRemoval(const std::string& path) {
  Store& store = TheStore();
  store.removed.erase(path);
  const std::string note = NoteOf(path);
  if (ReadNote(note) && unlink(note.c_str()) != 0 && errno != ENOENT) {
    store.spent.insert(path);
    Log::Alert(LogLevel::Warning, fmt::format("could not remove {}: {}", note, Reason(errno)));
  }
}

// The removal of `path` has landed, but a folder that is not flushed may bring the file back
// after a crash.
void FlushRemoval(const std::string& path) {
  try {
    Descriptor(TheStore().folder, O_RDONLY | O_DIRECTORY).Flush();
  } catch (const std::system_error& error) {
    Log::Alert(LogLevel::Error, fmt::format("removed {}, but could not flush its folder: {}", path,
                                            error.code().message()));
  }
}

// Whatever stands at the note's path and is no note is kept aside under a free name, as a damaged
// text is, so that the note can take its place.
void ClearPlaceOfNote(const std::string& note) {
  struct stat status {};
  if (lstat(note.c_str(), &status) != 0 || ReadNote(note)) return;
  for (int number = 1; number <= kMostKeptCopies; ++number) {
    const std::string kept = KeptName(note, number);
    if (renameat2(AT_FDCWD, note.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) {
      Log::Alert(LogLevel::Warning, fmt::format("{} is no note; it is kept as {}", note, kept));
      return;
    }
    if (errno != EEXIST) Checked(-1);
  }
  throw std::system_error(std::make_error_code(std::errc::file_exists));
}

// Why a note could not be left: the line to log, and the cause alone.
struct Unnoted {
  std::string line, cause;
};

// Leaves the note that tells later runs that the file at the path is gone.
std::optional<Unnoted> NoteRemoval(const std::string& path, Store::Removal& removal) {
  std::string why;
  if (!removal.mark) removal.mark = MarkOf(path, why);
  if (!removal.mark) return Unnoted{fmt::format("could not look at {}: {}", path, why), why};
  const std::string note = NoteOf(path);
  try {
    ClearPlaceOfNote(note);
  } catch (const std::system_error& error) {
    why = error.code().message();
    return Unnoted{fmt::format("could not note {}: what stands there is no note, and could not be "
                               "kept aside: {}",
                               note, why),
                   why};
  }
  try {
    WriteDraft(
        note, [&](const Descriptor& draft) { draft.Write(NoteText(*removal.mark)); },
        [&](const std::string& draft) { fs::rename(draft, note); });
  } catch (const std::system_error& error) {
    why = error.code().message();
    return Unnoted{fmt::format("could not note {}: {}", note, why), why};
  }
  removal.noted = true;
  return std::nullopt;
}

// Takes the file that could not be removed as gone: for the rest of the run, and, once a note can
// be left beside it, for later runs too, until a new text takes its place. Until the note is
// left, nothing else is saved.
void TakeAsRemoved(const std::string& path, int error) {
  TheStore().spent.erase(path);
  Store::Removal& removal = TheStore().removed[path];
  removal = {};
  const std::optional<Unnoted> unnoted = NoteRemoval(path, removal);
  if (unnoted) Log::Alert(LogLevel::Error, unnoted->line);
  Log::Alert(LogLevel::Error,
             fmt::format("could not remove {}: {}; it is taken as removed{}", path, Reason(error),
                         unnoted ? ", and nothing else is saved until it can be removed or noted"
                                 : " from now on"));
}

// Tries once more each removal that was neither done nor noted, beside the text about to be
// written at `writing`: a later run must not find what this one saves beside a text that it took
// as gone. Returns why not, for the first that still stands.
std::optional<std::string> SettleRemovals(const std::string& writing) {
  Store& store = TheStore();
  // Whatever stands at a path of a folder that has gone away since says nothing of the removal;
  // and a new text of the removed key itself would land beside that folder, not in it.
  const auto waiting =
      std::ranges::find_if(store.removed, [](const auto& entry) { return !entry.second.noted; });
  if (waiting != store.removed.end() && FolderIdentity(store.folder) != store.claimed) {
    return fmt::format(
        "{} could neither be removed nor noted as removed (the save folder is no "
        "longer the one it was)",
        waiting->first);
  }
  for (auto at = store.removed.begin(); at != store.removed.end();) {
    const std::string path = at->first;
    Store::Removal& removal = at->second;
    if (removal.noted || path == writing) {
      ++at;
      continue;
    }
    struct stat status {};
    const bool found = lstat(path.c_str(), &status) == 0;
    // A text that has taken its place since is not the one that was removed; one that cannot be
    // read just then may still be.
    const std::optional<bool> same =
        found && removal.mark ? Matches(*removal.mark, path, status) : std::optional(true);
    const bool replaced = same.has_value() && !*same;
    if (replaced || unlink(path.c_str()) == 0 || errno == ENOENT) {
      if (!replaced) {
        Log::Alert(LogLevel::Warning, fmt::format("{} could be removed now", path));
        FlushRemoval(path);
      }
      ++at;
      ForgetRemoval(path);
      continue;
    }
    if (std::optional<Unnoted> unnoted = NoteRemoval(path, removal)) {
      return fmt::format("{} could neither be removed nor noted as removed ({})", path,
                         unnoted->cause);
    }
    Log::Alert(LogLevel::Warning, fmt::format("{} could be noted as removed now", path));
    ++at;
  }
  return std::nullopt;
}

}  // namespace

void Prefs::UseFolder(std::string folder) {
  Store& store = TheStore();
  store.folder = std::move(folder);
  store.frozen.clear();
  store.removed.clear();
  store.lock = {};
  store.claimed.reset();
  store.spent.clear();
  store.claim = Store::Claim::NotYet;
}

const std::string& Prefs::Folder() { return TheStore().folder; }

bool Prefs::Has(std::string_view key) {
  if (!AcceptKey(key)) return false;
  if (InMemory()) return TheStore().memory.contains(PathOf(key));
  ClaimFolder();
  const std::string path = PathOf(key);
  struct stat status {};
  const bool found = lstat(path.c_str(), &status) == 0;
  if (!found && (errno == ENOENT || errno == ENOTDIR)) return false;
  return !IsTakenAsRemoved(path, found ? &status : nullptr);
}

std::optional<std::string> Prefs::Read(std::string_view key) {
  if (!Has(key)) return std::nullopt;
  const std::string path = PathOf(key);
  if (InMemory()) return TheStore().memory.at(path);
  std::string why;
  if (std::optional<std::string> text = ReadStored(path, why)) return text;
  Freeze(path, why);
  return std::nullopt;
}

bool Prefs::Write(std::string_view key, std::string_view text) {
  if (!AcceptKey(key)) return false;
  const std::string path = PathOf(key);
  if (InMemory()) {
    TheStore().memory[path] = text;
    return true;
  }
  if (!MaySave(path)) return false;
  if (std::optional<std::string> unsettled = SettleRemovals(path)) {
    Log::Alert(LogLevel::Error, fmt::format("could not save {}: {}", path, *unsettled));
    return false;
  }
  return Attempt("save", path, [&] {
    WriteDraft(
        path, [&](const Descriptor& draft) { draft.Write(text); },
        [&](const std::string& draft) {
          fs::rename(draft, path);
          // Once the text has landed, whatever the flush after it says; and before that flush,
          // which then keeps the note's removal too.
          ForgetRemoval(path);
        });
  });
}

void Prefs::Remove(std::string_view key) {
  if (!Has(key)) return;
  const std::string path = PathOf(key);
  if (InMemory()) {
    TheStore().memory.erase(path);
    return;
  }
  if (!MaySave(path)) return;
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return TakeAsRemoved(path, errno);
  ForgetRemoval(path);
  FlushRemoval(path);
}

void Prefs::KeepDamaged(std::string_view key) {
  if (!Has(key)) return;
  const std::string path = PathOf(key);
  if (InMemory()) {
    Log::Alert(LogLevel::Warning, fmt::format("{} is damaged", path));
    return;
  }
  if (ClaimFolder() == Store::Claim::Elsewhere) {
    Log::Alert(LogLevel::Warning, fmt::format("{} is damaged; it is left as it is", path));
    return;
  }
  if (TheStore().frozen.contains(path)) return;
  std::string why;
  std::optional<Descriptor> original = OpenStored(path, why);
  try {
    if (!original) throw std::system_error(EBADF, std::generic_category());
    std::optional<std::string> kept = KeptBefore(path, original->Status());
    const bool again = kept.has_value();
    if (!kept) kept = KeepAside(path, *original);
    Log::Alert(LogLevel::Warning, fmt::format("{} is damaged; it is {}kept as {}", path,
                                              again ? "already " : "", *kept));
  } catch (const std::system_error& error) {
    if (why.empty()) why = error.code().message();
    Freeze(path, fmt::format("{} is damaged, and could not be kept aside: {}", path, why));
  }
}

bool Prefs::IsFrozen(std::string_view key) {
  return !InMemory() && AcceptKey(key) && TheStore().frozen.contains(PathOf(key));
}

bool Prefs::IsSaving() { return InMemory() || ClaimFolder() != Store::Claim::Elsewhere; }

}  // namespace engine
