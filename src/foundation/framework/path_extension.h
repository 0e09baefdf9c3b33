#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ringfall::PathExtension {

inline constexpr char DirectorySeparatorChar = '/';
inline constexpr char ObsoleteDirectorySeparatorChar = '\\';
inline constexpr std::string_view mAssetsFloderName = "Assets";

// Joins the parts with one separator between each two.
std::string Combine(const std::vector<std::string_view>& paths);

// Between "Assets/..." and the same file's full path in the installed assets folder.
std::string Assets2SystemPath(std::string_view assetPath);
std::string System2AssetsPath(std::string_view systemPath);

}  // namespace ringfall::PathExtension
