#pragma once

#include <filesystem>

namespace synth {

// Each renders every sound of a recipe file to `<folder>/<name>.wav`. On a mistake they throw an
// error that names the file and the sound. README.md describes the recipes.
void RenderEffects(const std::filesystem::path& recipes, const std::filesystem::path& folder);
void RenderMusic(const std::filesystem::path& recipes, const std::filesystem::path& folder);

}  // namespace synth
