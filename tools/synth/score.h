#pragma once

#include <string>
#include <vector>

namespace synth {

// The frequencies of a chord: its bass note, then its voicing from low to high.
using Chord = std::vector<float>;

struct Note {
  int start = 0;  // In steps.
  int length = 1;
  float hz = 0;
  float strength = 1;
};

inline constexpr int kStepsPerBar = 16;

// The frequency of a note name such as "A4" or "G#2".
float NoteHz(const std::string& name);

// Writes out a pattern: words divided by spaces, each one step long unless ":N" gives its length.
//
//   A4     that note            C4+E4  several at once       .  a rest
//   0..9   that note of the bar's chord (0 is its bass); each ' after it adds an octave
//   *      the chord's voicing  x  a drum hit                o  a soft one
//   |      a bar line, which must fall on the end of a bar
//
// The pattern begins at step `first` and repeats until step `end`, which it must meet exactly; an
// `end` of 0 plays it once. `bars` holds each bar's chord. Throws on a mistake.
std::vector<Note> ReadPattern(const std::string& pattern, int first = 0, int end = 0,
                              const std::vector<Chord>& bars = {});

}  // namespace synth
