/*
 * Renders effects, then music, from one folder's recipe files into another folder. Wrong usage
 * exits with 2; an exception stops the run, prints its message and exits with 1.
 */
#include <exception>
#include <filesystem>
#include <iostream>

#include "recipes.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: ringfall_synth RECIPE_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path recipes = argv[1], output = argv[2];
    std::filesystem::create_directories(output);
    synth::RenderEffects(recipes / "effects.json", output);
    synth::RenderMusic(recipes / "music.json", output);
  } catch (const std::exception& error) {
    std::cerr << "ringfall_synth: " << error.what() << '\n';
    return 1;
  }
}
