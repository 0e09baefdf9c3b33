#pragma once

#include <vector>

#include "instrument.h"
#include "samples.h"
#include "score.h"

namespace synth {

// One instrument, the notes it plays and its place in the mix.
struct Track {
  Instrument instrument;
  std::vector<Note> notes;
  float stepTime = 0.1f;  // Seconds for each step of the notes.
  float gate = 1;         // The share of its length for which a note is held.
  float level = 0;        // Decibels against the other tracks, each at its loudest moment.
  float pan = 0;          // From -1 (left) to 1 (right).
  float width = 0;        // Throws successive notes this far to either side of `pan`.
  float pump = 0;         // How far the track ducks on every fourth step.
  float echo = 0;
  float reverb = 0;
};

// A mono effect that ends when its tail has died away. All effects come out equally loud, so that
// the sound table alone sets their balance.
Samples MixEffect(const std::vector<Track>& tracks, float echoTime);

// A mono effect that opens with `once` and then hums with `hum` for as long as it is played: frames
// from `loopStart` to the end repeat without a seam, and without the opening's attack. The hum's
// tracks are held notes; their attack is how long they take to rise under the opening.
struct LoopedEffect {
  Samples samples;
  size_t loopStart = 0;
};
LoopedEffect MixLoopedEffect(const std::vector<Track>& once, const std::vector<Track>& hum,
                             float loopSeconds, float echoTime);

// A stereo loop at an average level of `decibels`. What rings on past its end is heard at its
// start, so it repeats without a seam. `spread` widens the difference between the ears.
Stereo MixLoop(const std::vector<Track>& tracks, size_t frames, float echoTime, float decibels,
               float spread = 1);

}  // namespace synth
