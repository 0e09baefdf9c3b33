#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace ringfall {

// What a save folder holds, as the next start of the game would find it.
struct SavesOnDisk {
  // Reads every save of the folder. A draft that never took a save's place is not read.
  static SavesOnDisk Read(const std::string& folder);

  // The first file that does not parse, if any.
  std::string fault;
  // Null for none.
  nlohmann::ordered_json profile, run;

  int Coins() const;
  // The lesson of the tutorial that comes next: the step at the start of it.
  int Lesson() const;
  // What the profile keeps of the best results.
  std::vector<int64_t> Best() const;
  // Every threshold, attribute by attribute.
  std::vector<int> Thresholds() const;
};

// Tells what went wrong between two states of the saves: a best record, a lesson or a threshold
// that went back. For states that one change apart, also coins spent with no purchase, or a
// purchase not paid for.
std::optional<std::string> CheckProgress(const SavesOnDisk& before, const SavesOnDisk& after,
                                         bool oneChangeApart);

}  // namespace ringfall
