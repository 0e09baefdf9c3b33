#include "engine/host/prefs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t kLongestText = 16 << 20;
constexpr std::string_view kDamagedSuffix = ".damaged";

struct Store : Service {
  std::string folder;
  // Stands in for the folder while there is none.
  std::map<std::string, std::string> memory;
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

template <class Result>
Result Checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

// An open file or folder. Every failure throws a std::system_error.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags)
      : m_Number(Checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(m_Number); }

  void Write(std::string_view text) const {
    while (!text.empty()) text.remove_prefix(Checked(write(m_Number, text.data(), text.size())));
  }
  void Flush() const { Checked(fsync(m_Number)); }
  // Until it is closed. Where the file system has no locks, we go on without.
  void Lock() const { flock(m_Number, LOCK_EX); }

 private:
  int m_Number;
};

// Has `fill` write a draft, which takes the place of `path` only once it is wholly on the disk.
template <class Fill>
void Replace(const std::string& path, const Fill& fill) {
  fs::create_directories(TheStore().folder);
  const Descriptor folder(TheStore().folder, O_RDONLY | O_DIRECTORY);
  // A second running copy of the program must not write into the same draft.
  folder.Lock();
  const std::string draft = path + ".tmp";
  try {
    fill(draft);
    Descriptor(draft, O_RDONLY).Flush();
    fs::rename(draft, path);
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

void CopyOrMove(const std::string& from, const std::string& to) {
  try {
    Replace(to, [&](const std::string& draft) {
      fs::copy_file(from, draft, fs::copy_options::overwrite_existing);
    });
  } catch (const std::system_error&) {
    // Moving needs neither free space nor a readable file.
    fs::rename(from, to);
  }
}

}  // namespace

void Prefs::UseFolder(std::string folder) { TheStore().folder = std::move(folder); }
const std::string& Prefs::Folder() { return TheStore().folder; }

bool Prefs::Has(std::string_view key) {
  if (!AcceptKey(key)) return false;
  std::error_code ignored;
  return InMemory() ? TheStore().memory.contains(PathOf(key)) : fs::exists(PathOf(key), ignored);
}

std::optional<std::string> Prefs::Read(std::string_view key) {
  if (!Has(key)) return std::nullopt;
  const std::string path = PathOf(key);
  if (InMemory()) return TheStore().memory.at(path);
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (error) return "";
  std::string text(std::min(size, kLongestText), '\0');
  std::ifstream file(path, std::ios::binary);
  text.resize(file.read(text.data(), std::ssize(text)).gcount());
  return text;
}

bool Prefs::Write(std::string_view key, std::string_view text) {
  if (!AcceptKey(key)) return false;
  const std::string path = PathOf(key);
  if (InMemory()) {
    TheStore().memory[path] = text;
    return true;
  }
  return Attempt("save", path, [&] {
    Replace(path, [&](const std::string& draft) {
      Descriptor(draft, O_WRONLY | O_CREAT | O_TRUNC).Write(text);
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
  Attempt("remove", path, [&] {
    fs::remove(path);
    Descriptor(Folder(), O_RDONLY | O_DIRECTORY).Flush();
  });
}

void Prefs::KeepDamaged(std::string_view key) {
  if (!Has(key)) return;
  const std::string path = PathOf(key);
  const std::string copy = fmt::format("{}{}", path, kDamagedSuffix);
  if (InMemory() || Attempt("keep the damaged", path, [&] { CopyOrMove(path, copy); })) {
    Log::Alert(LogLevel::Warning, fmt::format("{} is damaged; it is kept as {}", path, copy));
  }
}

}  // namespace engine
