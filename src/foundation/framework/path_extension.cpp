/*
 * Joins path parts and converts between asset paths and full paths by swapping the leading folder.
 * Both conversions cut a prefix by its length and leave the separator to Combine.
 */
#include "foundation/framework/path_extension.h"

#include "engine/host/assets.h"

namespace ringfall::PathExtension {
namespace {

std::string AssetsFolder() {
  std::string folder = engine::Assets::FullPath("");
  if (folder.ends_with(DirectorySeparatorChar)) folder.pop_back();
  return folder;
}

}  // namespace

std::string Combine(const std::vector<std::string_view>& paths) {
  size_t capacity = paths.size();
  for (const std::string_view part : paths) capacity += part.size();
  std::string joined;
  joined.reserve(capacity);

  for (size_t i = 0; i < paths.size(); ++i) {
    std::string_view part = paths[i];
    if (i > 0) {
      const bool before = paths[i - 1].ends_with(DirectorySeparatorChar);
      const bool after = part.starts_with(DirectorySeparatorChar);
      // "a/" and "/b" give "a/b": one of the two separators is dropped. "a" and "b" give the same,
      // with one added.
      if (before && after) part.remove_prefix(1);
      if (!before && !after) joined += DirectorySeparatorChar;
    }
    joined += part;
  }
  return joined;
}

std::string Assets2SystemPath(std::string_view assetPath) {
  // The prefix is cut without a check, so the path must start with "Assets"; one shorter than that
  // throws std::out_of_range.
  return Combine({AssetsFolder(), assetPath.substr(mAssetsFloderName.size())});
}

std::string System2AssetsPath(std::string_view systemPath) {
  return Combine({mAssetsFloderName, systemPath.substr(AssetsFolder().size())});
}

}  // namespace ringfall::PathExtension
