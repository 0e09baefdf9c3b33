/*
 * Checks the translated texts against the code that uses them and the font that draws them. Keys
 * are collected by scanning the source and configuration folders for quoted names, then joined
 * with those in the tables. Each language must have a text for every key, with the same
 * placeholders as the English one, and every character must have a glyph.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "engine/host/assets.h"
#include "engine/render/font.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string>;

// Returns the first capture group of each match, not the whole match, without duplicates.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

std::set<std::string> KeysInUse() {
  const std::regex literal(R"re("(\w+KEY)")re");
  std::set<std::string> keys;
  for (const char* folder : {"src", "assets/config"}) {
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(RINGFALL_SOURCE_DIR) / folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path());
      for (std::string line; std::getline(file, line);) {
        // The plain search comes first to spare most lines the much slower regular expression.
        if (line.find("KEY\"") != std::string::npos) keys.merge(Matches(line, literal));
      }
    }
  }
  return keys;
}

std::u32string Characters(const std::string& utf8) {
  // The path class serves as a converter here: it takes UTF-8 and gives back one element per code
  // point.
  return fs::path(std::u8string(utf8.begin(), utf8.end())).u32string();
}

// By locale code.
std::map<std::string, Table> Tables() {
  std::map<std::string, Table> tables;
  for (const AssetValue& locale : Assets::ReadJson("strings/locales.json").Items()) {
    Table& table = tables[locale.String()];
    const AssetValue file = Assets::ReadJson("strings/LangsTable." + locale.String() + ".json");
    for (const auto& [key, text] : file.Members()) table[key] = text.String();
  }
  return tables;
}

TEST(Strings, EveryKeyHasATextWithTheSamePlaceholdersInEveryLanguage) {
  std::map<std::string, Table> tables = Tables();
  std::set<std::string> keys = KeysInUse();
  // An empty scan would quietly reduce the test to the keys that the tables already hold.
  ASSERT_FALSE(keys.empty());
  for (const auto& [locale, table] : tables) {
    // A key present in a single language thereby becomes required in all of them.
    for (const auto& [key, text] : table) keys.insert(key);
  }
  const std::regex placeholder(R"(\{(\d+)\})");
  for (auto& [locale, table] : tables) {
    for (const std::string& key : keys) {
      // Indexing adds an empty text for an absent key, so missing and blank texts fail alike.
      EXPECT_NE(table[key], "") << key << " has no text in " << locale;
      // Compared as sets: "{0} of {1}" and "{1}: {0}" agree, since word order may differ between
      // languages.
      EXPECT_EQ(Matches(table[key], placeholder), Matches(tables.at("en")[key], placeholder))
          << key << " in " << locale;
    }
  }
}

TEST(Strings, EveryCharacterHasAGlyph) {
  for (const auto& [locale, table] : Tables()) {
    for (const auto& [key, text] : table) {
      for (char32_t character : Characters(text)) {
        EXPECT_TRUE(character == '\n' || Font::Has(character)) << key << " in " << locale;
      }
    }
  }
}

}  // namespace
}  // namespace engine
