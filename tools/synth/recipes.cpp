/*
 * Turns JSON recipes into sounds and writes each to a WAV file named after its key. Settings fill
 * tracks, patterns become timed notes, and the mixdown renders the tracks together. An effect's
 * tracks stand alone, while the layers of a song share its tempo, chords and instruments. Errors
 * pass up through nested places that each add a name, and the first one ends the rendering,
 * leaving the files already written.
 */
#include "recipes.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "mixdown.h"
#include "wav.h"

namespace synth {
namespace {

using Json = nlohmann::json;

constexpr float kEffectEchoTime = 0.09f;
// Counted in steps, so the echo follows the tempo: at 120 a step lasts 0.125 s and the echo time
// is 0.375 s.
constexpr float kMusicEchoSteps = 3;

// Runs `work`, and puts `place` ahead of the message of any error from it.
void Within(const std::string& place, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    // Calls nest, so the message reads from the outside in: file, sound, setting, cause.
    throw std::runtime_error(place + ": " + error.what());
  }
}

// A steady number, or [from, to, seconds].
Glide ReadGlide(const Json& json) {
  if (json.is_number()) return {json, json, 1};
  return {json.at(0), json.at(1), json.at(2)};
}

void ReadSetting(const std::string& key, const Json& value, Track& track) {
  static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                     {"triangle", Wave::Triangle},
                                                     {"saw", Wave::Saw},
                                                     {"square", Wave::Square},
                                                     {"noise", Wave::Noise}};
  static const std::map<std::string, FilterKind> kFilters = {
      {"low", FilterKind::Low}, {"band", FilterKind::Band}, {"high", FilterKind::High}};
  // The table of numbers below is built on each call because its pointers lead into this `track`;
  // the two above are built once.
  Instrument& instrument = track.instrument;
  const std::map<std::string, float*> numbers = {{"detune", &instrument.detune},
                                                 {"q", &instrument.resonance},
                                                 {"drive", &instrument.drive},
                                                 {"step", &track.stepTime},
                                                 {"gate", &track.gate},
                                                 {"level", &track.level},
                                                 {"pan", &track.pan},
                                                 {"width", &track.width},
                                                 {"pump", &track.pump},
                                                 {"echo", &track.echo},
                                                 {"reverb", &track.reverb}};

  if (numbers.contains(key)) {
    *numbers.at(key) = value;
  } else if (kFilters.contains(key)) {
    // The key gives the kind and the value the cutoff. A track has one filter, so the last such
    // key wins; the JSON library walks keys alphabetically, so "low" beats "band" in one object.
    instrument.filter = kFilters.at(key);
    instrument.cutoff = ReadGlide(value);
  } else if (key == "wave") {
    instrument.wave = kWaves.at(value);
  } else if (key == "env") {
    instrument.envelope = {value.at(0), value.at(1), value.at(2), value.at(3)};
  } else if (key == "pitch") {
    instrument.pitch = ReadGlide(value);
  } else if (key == "fm") {
    // Written as [ratio, depth], where the depth may be a glide: [2, [5, 0, 0.1]].
    instrument.fmRatio = value.at(0);
    instrument.fmDepth = ReadGlide(value.at(1));
  } else if (key == "vibrato" || key == "tremolo") {
    (key == "vibrato" ? instrument.vibrato : instrument.tremolo) = {value.at(0), value.at(1)};
  } else if (key != "play" && key != "use") {
    // Callers read `play` and `use` themselves. Other unknown keys are refused, so that a misspelt
    // one does not go unnoticed.
    throw std::runtime_error("no such setting");
  }
}

void ReadSettings(const Json& settings, Track& track) {
  for (const auto& entry : settings.items()) {
    Within(entry.key(), [&] { ReadSetting(entry.key(), entry.value(), track); });
  }
}

// Gives one chord for each name in the progression, so an index is a bar counted from 0 and the
// size is the song's length in bars.
std::vector<Chord> ReadProgression(const Json& song) {
  std::vector<Chord> bars;
  for (const Json& line : song.at("progression")) {
    std::istringstream names(line.get<std::string>());
    for (std::string name; names >> name;) {
      Chord& chord = bars.emplace_back();
      for (const Json& note : song.at("chords").at(name)) chord.push_back(NoteHz(note));
    }
  }
  return bars;
}

// `play` maps ranges of bars, such as "1-8 17-24", to the pattern heard in them.
std::vector<Note> ReadArrangement(const Json& play, const std::vector<Chord>& bars) {
  std::vector<Note> notes;
  for (const auto& [ranges, pattern] : play.items()) {
    std::istringstream words(ranges);
    for (std::string range; words >> range;) {
      int first = 0, last = 0;
      // A lone number such as "5" is a range of one bar.
      if (std::sscanf(range.c_str(), "%d-%d", &first, &last) == 1) last = first;
      // This also keeps `last` above 0, since an end step of 0 would tell ReadPattern to play just
      // once.
      if (first < 1 || last < first || last > std::ssize(bars)) {
        throw std::runtime_error("there are no bars " + range);
      }
      // Bars count from 1 and steps from 0, with the end left out: "17-24" covers steps 256 up to
      // 384.
      const auto more = ReadPattern(pattern, (first - 1) * kStepsPerBar, last * kStepsPerBar, bars);
      notes.insert(notes.end(), more.begin(), more.end());
    }
  }
  return notes;
}

std::vector<Track> ReadEffectTracks(const Json& recipe) {
  std::vector<Track> tracks;
  for (const Json& settings : recipe) {
    Track& track = tracks.emplace_back();
    ReadSettings(settings, track);
    // Plays once from step 0 with no bars, so words that need a chord throw.
    track.notes = ReadPattern(settings.at("play"));
  }
  return tracks;
}

// A list of tracks, or an opening heard once and a hum that loops after it.
LoopedEffect RenderEffect(const Json& recipe) {
  // `loopStart` stays 0, which WriteWav takes as no loop.
  if (recipe.is_array()) return {MixEffect(ReadEffectTracks(recipe), kEffectEchoTime)};
  return MixLoopedEffect(ReadEffectTracks(recipe.at("once")), ReadEffectTracks(recipe.at("hum")),
                         recipe.at("loop"), kEffectEchoTime);
}

// The length depends on the song alone, so all its layers have the same number of frames.
Stereo RenderLayer(const Json& song, const Json& layer) {
  const std::vector<Chord> bars = ReadProgression(song);
  // A beat is four steps: at tempo 100 a step lasts 60 / 100 / 4 = 0.15 s.
  const double stepTime = 60 / song.at("tempo").get<double>() / 4;
  std::vector<Track> tracks;
  for (const Json& settings : layer.at("tracks")) {
    Track& track = tracks.emplace_back();
    track.stepTime = static_cast<float>(stepTime);
    Within(settings.at("use"), [&] {
      // The shared instrument is read first, so that the track's own settings override it key by
      // key.
      ReadSettings(song.at("instruments").at(settings.at("use").get<std::string>()), track);
      ReadSettings(settings, track);
      track.notes = ReadArrangement(settings.at("play"), bars);
    });
  }
  const size_t frames = ToFrames(stepTime * kStepsPerBar * static_cast<double>(bars.size()));
  return MixLoop(tracks, frames, static_cast<float>(stepTime) * kMusicEchoSteps,
                 layer.at("decibels"), layer.value("spread", 1.0f));
}

}  // namespace

void RenderEffects(const std::filesystem::path& recipes, const std::filesystem::path& folder) {
  Within(recipes.string(), [&] {
    const Json effects = Json::parse(std::ifstream(recipes));
    for (const auto& effect : effects.items()) {
      Within(effect.key(), [&] {
        const LoopedEffect sound = RenderEffect(effect.value());
        WriteWav(folder / (effect.key() + ".wav"), std::array{sound.samples}, sound.loopStart);
      });
    }
  });
}

void RenderMusic(const std::filesystem::path& recipes, const std::filesystem::path& folder) {
  Within(recipes.string(), [&] {
    const Json song = Json::parse(std::ifstream(recipes));
    for (const auto& layer : song.at("layers").items()) {
      // The whole file is the loop, so no start frame is passed.
      Within(layer.key(),
             [&] { WriteWav(folder / (layer.key() + ".wav"), RenderLayer(song, layer.value())); });
    }
  });
}

}  // namespace synth
