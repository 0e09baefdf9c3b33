#pragma once

#include <string>
#include <vector>

namespace ringfall::FileUtils {

// The bare names of all files below "Assets/GameMain/<path>" in the working folder, but for the
// ".meta" ones.
std::vector<std::string> GetFiles(const std::string& path);
bool IsExists(const std::string& fileName);
// Creates the folder and its parents; throws std::runtime_error when that fails.
void IsNotExistsToCreateDirectory(const std::string& filePath);
// Always empty.
std::string GetFileInReadWritePath(const std::string& fileName);
void DeleteDirectory(const std::string& path, bool isReadWritePath = false);
// Deletes the files below the folder, but for those with ".gitkeep" in their path. Folders stay.
void RemoveEmptyDirectory(const std::string& sourcePath);
std::string GetPlatformPath();

}  // namespace ringfall::FileUtils
