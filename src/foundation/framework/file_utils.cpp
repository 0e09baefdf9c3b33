/*
 * File helpers for listing, checking, creating and deleting, plus the name of the platform's
 * folder. GetFiles and RemoveEmptyDirectory both rely on FilesBelow, which throws for a missing
 * folder, so each checks for the folder first.
 */
#include "foundation/framework/file_utils.h"

#include <filesystem>
#include <stdexcept>

#include "foundation/platform/device.h"
#include "foundation/quon_debug.h"

namespace ringfall::FileUtils {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // Directories are left out, but the iterator still descends into them.
    if (!entry.is_directory()) files.push_back(entry.path());
  }
  return files;
}

}  // namespace

std::vector<std::string> GetFiles(const std::string& path) {
  const fs::path folder = "Assets/GameMain/" + path;
  if (!fs::is_directory(folder)) return {};

  const std::vector<fs::path> files = FilesBelow(folder);
  // Counts the .meta files too, so it can exceed the number of names returned.
  Log::Info(std::to_string(files.size()));
  std::vector<std::string> names;
  for (const fs::path& file : files) {
    std::string name = file.filename().string();
    if (!name.ends_with(".meta")) names.push_back(std::move(name));
  }
  return names;
}

bool IsExists(const std::string& fileName) {
  // With an error code to fill, a path that cannot be examined answers false instead of throwing.
  std::error_code unreadable;
  return fs::is_regular_file(fileName, unreadable);
}

void IsNotExistsToCreateDirectory(const std::string& filePath) {
  std::error_code error;
  // A directory that already exists is no error here, so repeated calls are fine.
  fs::create_directories(filePath, error);
  if (error) throw std::runtime_error("创建目标目录失败：" + error.message());
}

std::string GetFileInReadWritePath(const std::string&) { return {}; }

void DeleteDirectory(const std::string& path, bool) {
  if (!fs::is_directory(path)) return;
  fs::remove_all(path);
  QuonDebug::Log("Remove:" + path);
}

void RemoveEmptyDirectory(const std::string& sourcePath) {
  if (!fs::is_directory(sourcePath)) return;
  // The list is complete before the first removal, so no deletion disturbs a running iteration.
  // Folders themselves stay.
  for (const fs::path& file : FilesBelow(fs::absolute(sourcePath))) {
    if (file.string().find(".gitkeep") == std::string::npos) fs::remove(file);
  }
  QuonDebug::Log("Remove:" + sourcePath);
}

std::string GetPlatformPath() {
  const Device::Runtime runtime = Device::Current().runtime;
  if (runtime == Device::Runtime::IPhone) return "IOS";
  return runtime == Device::Runtime::Android ? "Android" : "Windows64";
}

}  // namespace ringfall::FileUtils
