#pragma once

#include <cstdint>
#include <string_view>

namespace ringfall::playtest {

// A fingerprint of a whole run: two runs that ever differ in what the rules see end up with
// different values.
class StateHash {
 public:
  // Folds in the game as it is now.
  void AddGame();
  uint64_t Value() const { return m_Value; }

 private:
  void AddText(std::string_view bytes);
  template <class... Plain>
  void Add(const Plain&... values) {
    (AddText({reinterpret_cast<const char*>(&values), sizeof values}), ...);
  }

  uint64_t m_Value = 0xCBF29CE484222325;
};

}  // namespace ringfall::playtest
