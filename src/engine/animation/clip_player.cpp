/*
 * Plays one clip at a time, driven by the node's enable, disable and animate callbacks. Start
 * rewinds the clip and shows its first pose, or leaves it waiting for OnEnable to start it again.
 * OnAnimate then advances it until it is finished.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Clip& ClipPlayer::AddClip(std::string name, float length) {
  // A std::list does not move its elements, so clips added later leave earlier references intact.
  return m_Clips.emplace_back(std::move(name), length);
}

void ClipPlayer::Play() {
  if (m_Clips.empty()) throw std::logic_error(GetNode().Path() + " has no clip to play");
  Start(m_Clips.front());
}

void ClipPlayer::Play(std::string_view name) {
  const auto clip = std::ranges::find(m_Clips, name, &Clip::Name);
  if (clip == m_Clips.end()) {
    throw std::invalid_argument(GetNode().Path() + " has no clip \"" + std::string(name) + '"');
  }
  Start(*clip);
}

void ClipPlayer::Stop() { m_Status = Status::Stopped; }

void ClipPlayer::Start(const Clip& clip) {
  Rewind(clip);
  // While a tree is being hidden, its nodes know of it before their components do.
  const bool shown = IsRunning() && GetNode().IsActiveInHierarchy();
  m_Status = shown ? Status::Playing : Status::WaitingToBeShown;
  if (shown) ShowPose();
}

void ClipPlayer::OnEnable() {
  // The waiting clip goes before playOnEnable, or the default clip would replace the one asked
  // for.
  if (m_Status == Status::WaitingToBeShown) {
    Start(GetClip());
  } else if (playOnEnable) {
    Play();
  }
}

void ClipPlayer::OnDisable() {
  // A waiting clip is left alone, so it still plays at the next enable.
  if (m_Status == Status::Playing) Stop();
}

void ClipPlayer::OnAnimate() {
  if (m_Status != Status::Playing) return;
  const float seconds = FrameSeconds();
  if (seconds <= 0) return;
  Advance(seconds);
  if (IsFinished()) Stop();
}

void ClipPlayer::ShowPose() {
  for (const Track& track : GetClip().Tracks()) track.property.Write(track.At(Time()));
}

}  // namespace engine
