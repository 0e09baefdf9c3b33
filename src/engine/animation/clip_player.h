#pragma once

#include <list>
#include <string_view>

#include "engine/animation/clip_runner.h"

namespace engine {

// Plays one of its named clips at a time. A clip started while the node is inactive plays once it
// is shown; deactivating the node stops a running clip. A clip's first pose shows at once, and its
// last one stays.
class ClipPlayer : public ClipRunner {
 public:
  // Plays the default clip each time the node is shown.
  bool playOnEnable = false;

  // The first clip is the default one. The reference stays valid.
  Clip& AddClip(std::string name, float length);

  // From the start, also when it is already playing. An unknown name throws.
  void Play();
  void Play(std::string_view name);
  void Stop();
  bool IsPlaying() const { return m_Status != Status::Stopped; }
  // The clip that is playing or played last; empty before the first.
  std::string_view CurrentClip() const { return ClipName(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

 private:
  enum class Status { Stopped, WaitingToBeShown, Playing };

  void Start(const Clip& clip);
  void ShowPose() override;
  bool IsInterrupted() const override { return m_Status != Status::Playing; }

  std::list<Clip> m_Clips;
  Status m_Status = Status::Stopped;
};

}  // namespace engine
