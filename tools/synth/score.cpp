/*
 * Turns note names and pattern text into timed notes. A running step, counted from the start of
 * the song, places each note, checks the bar lines and picks the chord for words that refer to
 * one.
 */
#include "score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

constexpr float kDrumHz = 55;
constexpr float kSoftHit = 0.45f;

// Gives the frequencies a word sounds together, none for a rest. A note held past its bar keeps
// the chord it began in.
std::vector<float> Pitches(const std::string& word, int step, const std::vector<Chord>& bars) {
  if (word == ".") return {};
  if (word == "x" || word == "o") return {kDrumHz};
  if (word == "*" || std::isdigit(static_cast<unsigned char>(word[0]))) {
    const Chord& chord = bars.at(step / kStepsPerBar);
    if (word == "*") return {chord.begin() + 1, chord.end()};
    const auto octaves = static_cast<int>(std::ranges::count(word, '\''));
    // Each ' doubles the frequency, so "2''" is four times note 2.
    return {std::ldexp(chord.at(word[0] - '0'), octaves)};
  }
  std::vector<float> pitches;
  std::istringstream names(word);
  for (std::string name; std::getline(names, name, '+');) pitches.push_back(NoteHz(name));
  return pitches;
}

}  // namespace

float NoteHz(const std::string& name) {
  // A letter's place in this text is its semitones above C: D is 2, F is 5, A is 9.
  const size_t letter = std::string("C D EF G A B").find(name.at(0));
  const bool sharp = name.size() == 3 && name[1] == '#';
  if (letter == std::string::npos || name.size() != (sharp ? 3u : 2u) ||
      !std::isdigit(static_cast<unsigned char>(name.back()))) {
    throw std::runtime_error("\"" + name + "\" is not a note");
  }
  // G#2 gives -24 + 7 + 1 - 9 = -25, about 103.8 Hz.
  const int fromA4 = (name.back() - '4') * 12 + static_cast<int>(letter) + sharp - 9;
  return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

std::vector<Note> ReadPattern(const std::string& pattern, int first, int end,
                              const std::vector<Chord>& bars) {
  std::vector<Note> notes;
  int step = first;
  do {
    const int passStart = step;
    std::istringstream words(pattern);
    for (std::string word; words >> word;) {
      if (word == "|") {
        if (step % kStepsPerBar == 0) continue;
        throw std::runtime_error("a bar line falls inside bar " +
                                 std::to_string(step / kStepsPerBar + 1));
      }
      const size_t colon = word.find(':');
      const int length = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
      word = word.substr(0, colon);
      for (float hz : Pitches(word, step, bars)) {
        notes.push_back({step, length, hz, word == "o" ? kSoftHit : 1});
      }
      step += length;
    }
    // A pass that takes no steps would repeat for ever.
    if (step <= passStart) throw std::runtime_error("a pattern is empty");
  } while (step < end);
  // Passes are not cut short: 12 steps repeated towards 16 reach 24 and throw.
  if (end != 0 && step != end) throw std::runtime_error("\"" + pattern + "\" overruns its bars");
  return notes;
}

}  // namespace synth
