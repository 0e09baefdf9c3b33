#pragma once

#include <array>

#include "playtest/steady_player.h"

namespace ringfall::playtest {

// Tries to break the game. Two fingers tap, swipe and hold at random, mostly on live controls,
// while frames stutter, adverts misbehave, and the application is resized, paused and restarted,
// at times onto a save late in the game. For stretches it hands over to a skilled player, which
// carries it to places that chance alone would seldom reach.
class Monkey : public Player {
 public:
  Monkey(GameDriver& driver, uint64_t seed);

  void Launch() override { Restart({}); }
  void Act() override;

 private:
  enum class Mood { Frantic, Curious, Sensible };

  // A finger travels from where it landed to `to` until it is lifted.
  struct Finger {
    bool down = false;
    Vec2 at, to;
    double until = 0;
  };

  bool Chance(float probability) { return m_Random.Value() < probability; }
  // Whether something that comes about every `seconds` happens in this frame.
  bool Every(float seconds) { return Chance(m_Driver.frameSeconds / seconds); }
  template <class List>
  auto OneOf(const List& list) {
    return list[m_Random.Int(0, static_cast<int>(std::size(list)))];
  }

  void ChangeMood();
  void Work(int id);
  void Land(Finger& finger);
  Vec2 Aim();
  Vec2 Anywhere();
  void LiftFingers();

  void Meddle();
  void PauseApplication();
  void Restart(const std::function<void()>& prepare);
  void RestartAnywhere();
  std::string LateRunSave();

  GameDriver& m_Driver;
  Rng m_Random;
  SteadyPlayer m_Sensible;
  const float m_EvenFrame;
  std::array<Finger, 2> m_Fingers;
  Mood m_Mood = Mood::Curious;
  bool m_Stutters = false;
  float m_RestartEvery = 0;
  // In the running application's real time.
  double m_MoodEnds = 0;
  double m_StepBegan = 0;
  int m_TutorialStep = -1;
};

}  // namespace ringfall::playtest
