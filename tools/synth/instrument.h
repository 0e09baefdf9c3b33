#pragma once

#include "samples.h"

namespace synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class FilterKind { None, Low, Band, High };

// A value that starts at `from` and settles on `to`, covering two thirds of the way in `seconds`.
struct Glide {
  float from = 1;
  float to = 1;
  float seconds = 1;
};

// A slow sine wave that bends another value.
struct Wobble {
  float hz = 0;
  float depth = 0;
};

// A note rises for `attack`, settles on `sustain` at the pace of `decay`, and fades out over
// `release` once it is let go.
struct Envelope {
  float attack = 0.002f;
  float decay = 0.1f;
  float sustain = 0;
  float release = 0.03f;
};

// One oscillator through one filter and one envelope. Every drum, pad and explosion in the game is
// one or a few of these.
struct Instrument {
  Wave wave = Wave::Sine;
  Envelope envelope;
  Glide pitch;        // As a multiple of the note's frequency.
  float detune = 0;   // Adds two oscillators, this many cents above and below.
  float fmRatio = 0;  // Bends the phase with a sine at this multiple of the pitch...
  Glide fmDepth;      // ...by this many radians.
  Wobble vibrato;     // Depth in semitones.
  Wobble tremolo;     // Depth from 0 to 1.
  FilterKind filter = FilterKind::None;
  Glide cutoff;  // In hertz.
  float resonance = 0.7f;
  float drive = 0;  // Distortion ahead of the filter.
};

// One note held for `seconds`, release included. It begins and ends at zero, and the same
// arguments always give the same samples.
Samples PlayNote(const Instrument& instrument, float hz, float seconds);

// The same note held without end, `frames` long: only its steady sound, rising over the envelope's
// attack from the first frame. Every rate that shapes it (each oscillator's pitch, the FM, the
// vibrato and the tremolo) is moved to the nearest whole number of cycles in `period` frames, and
// the noise is drawn afresh each period, so that once risen it repeats after exactly `period`.
Samples PlayHum(const Instrument& instrument, float hz, size_t period, size_t frames);

}  // namespace synth
