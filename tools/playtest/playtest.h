#pragma once

#include <memory>

#include "playtest/chronicle.h"
#include "playtest/options.h"
#include "playtest/player.h"
#include "playtest/state_hash.h"
#include "playtest/stuck_watch.h"

namespace ringfall::playtest {

// How a run went.
struct Outcome {
  bool Passed() const { return errors == 0 && !stuck; }
  std::string ToJson() const;

  int roundsWon = 0;
  int games = 0;
  int64_t frames = 0;
  // Logged errors and broken invariants.
  int errors = 0;
  bool stuck = false;
  Scene::Census census;
  uint64_t stateHash = 0;
  std::set<std::string> seen;
};

// One run: a player in front of the game, and the checks behind every frame. It ends at a limit of
// its options or at the first fault, and tells what happens on the standard output.
class Playtest {
 public:
  explicit Playtest(Options options);
  ~Playtest();

  Outcome Run();

 private:
  // Thrown between two frames, to end the run in the middle of any gesture.
  struct Stop {};

  std::unique_ptr<Player> MakePlayer();
  void AfterFrame();
  void AfterSave(std::string_view key);
  void Freeze();
  void Inspect();
  void Complain(const Complaint& complaint);
  bool IsOver() const;
  void PrintCensus();

  Options m_Options;
  GameDriver m_Driver;
  Chronicle m_Chronicle;
  StuckWatch m_StuckWatch;
  ArenaCheck m_ArenaCheck;
  SaveCheck m_SaveCheck;
  StateHash m_Hash;
  Outcome m_Outcome;

  int m_Saves = 0;
  // Tells one launch from the next.
  Handle<Node> m_SceneRoot;
  // In seconds of frames since the run began.
  double m_Seconds = 0;
  double m_NextCensus;
  // Since the last inspection; a stall counts only for as long as the game lets it.
  double m_Uninspected = 0;
};

}  // namespace ringfall::playtest
