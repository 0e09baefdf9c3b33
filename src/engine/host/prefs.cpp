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
#include <sstream>
#include <system_error>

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

// Tells a file from any that takes its place later, since every write puts a new file there.
struct FileMark {
  uint64_t device = 0, number = 0, size = 0, modified = 0;

  static FileMark Of(const struct stat& status) {
    return {status.st_dev, status.st_ino, static_cast<uint64_t>(status.st_size),
            static_cast<uint64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                static_cast<uint64_t>(status.st_mtim.tv_nsec)};
  }
  std::string ToText() const {
    return fmt::format("{} {} {} {}\n", device, number, size, modified);
  }
  static std::optional<FileMark> Parse(const std::string& text) {
    FileMark mark;
    std::istringstream stream(text);
    if (stream >> mark.device >> mark.number >> mark.size >> mark.modified) return mark;
    return std::nullopt;
  }
  bool operator==(const FileMark&) const = default;
};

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
  // Paths whose file could not be removed, which read as gone for as long as that file stands
  // there. Nothing stands for whatever is there.
  std::map<std::string, std::optional<FileMark>, std::less<>> removed;
  Claim claim = Claim::NotYet;
  Descriptor lock;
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

// Claims the folder for this copy of the program, at the first use of the store. The lock lives
// as long as the store, and is given back by the system however the program ends.
Store::Claim ClaimFolder() {
  Store& store = TheStore();
  if (store.claim != Store::Claim::NotYet) return store.claim;
  std::error_code folderError;
  fs::create_directories(store.folder, folderError);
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

// Whether the file found at `path` (none where it could not be looked at) is one that could not be
// removed. A note left by an earlier run is looked for until one is found, then remembered.
bool IsTakenAsRemoved(const std::string& path, const struct stat* found) {
  Store& store = TheStore();
  auto known = store.removed.find(path);
  if (known == store.removed.end()) {
    std::string why;
    std::optional<Descriptor> note = OpenStored(NoteOf(path), why);
    std::optional<FileMark> mark;
    try {
      if (note) mark = FileMark::Parse(note->Read(1 << 10));
    } catch (const std::system_error&) {
    }
    if (!mark) return false;
    known = store.removed.emplace(path, mark).first;
  }
  if (!known->second) return true;
  return found && FileMark::Of(*found) == *known->second;
}

// Once a new text stands at the path, or none, the failed removal no longer matters.
void ForgetRemoval(const std::string& path) {
  TheStore().removed.erase(path);
  unlink(NoteOf(path).c_str());
}

// Takes the file that could not be removed as gone: for the rest of the run, and wherever a note
// can be left beside it, for later runs too, until a new text takes its place.
void TakeAsRemoved(const std::string& path, int error) {
  struct stat status {};
  std::optional<FileMark> mark;
  if (lstat(path.c_str(), &status) == 0) mark = FileMark::Of(status);
  TheStore().removed[path] = mark;
  bool noted = false;
  if (mark) {
    const std::string note = NoteOf(path);
    try {
      WriteDraft(
          note, [&](const Descriptor& draft) { draft.Write(mark->ToText()); },
          [&](const std::string& draft) { fs::rename(draft, note); });
      noted = true;
    } catch (const std::system_error&) {
    }
  }
  Log::Alert(LogLevel::Error,
             fmt::format("could not remove {}: {}; it is taken as removed {}", path, Reason(error),
                         noted ? "from now on" : "until the game is closed"));
}

}  // namespace

void Prefs::UseFolder(std::string folder) {
  Store& store = TheStore();
  store.folder = std::move(folder);
  store.frozen.clear();
  store.removed.clear();
  store.lock = {};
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
  const bool written = Attempt("save", path, [&] {
    WriteDraft(
        path, [&](const Descriptor& draft) { draft.Write(text); },
        [&](const std::string& draft) { fs::rename(draft, path); });
  });
  if (written) ForgetRemoval(path);
  return written;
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
  Attempt("remove", path, [&] { Descriptor(Folder(), O_RDONLY | O_DIRECTORY).Flush(); });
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
