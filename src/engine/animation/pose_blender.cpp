/*
 * Keeps one channel for each property met, with its resting value, its value at the last switch
 * and its track in the current clip. SwitchTo records where the blend starts, and Show writes the
 * mix. RememberRest should see the clips before any pose is shown, or an already changed value
 * becomes the resting one.
 */
#include "engine/animation/pose_blender.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Kind = Property::Kind;

constexpr float kFullTurn = 360;

bool CanBlend(Kind kind) { return kind != Kind::Active && kind != Kind::Custom; }

}  // namespace

void PoseBlender::RememberRest(const Clip& clip) {
  for (const Track& track : clip.Tracks()) ChannelOf(track.property);
}

void PoseBlender::SwitchTo(const Clip& clip) {
  m_Clip = &clip;
  for (Channel& channel : m_Channels) channel.track = -1;
  int index = 0;
  for (const Track& track : clip.Tracks()) ChannelOf(track.property).track = index++;

  for (Channel& channel : m_Channels) {
    const Kind kind = channel.property.GetKind();
    const bool animated = channel.track >= 0;
    // A custom property cannot be read, so it has no resting value to go back to.
    channel.away = animated || (channel.away && kind != Kind::Custom);
    if (!channel.away) continue;
    channel.start = channel.property.Read();
    // From 350 to 10, the start becomes -10, so the blend turns 20 degrees and not 340.
    if (kind == Kind::Angle) {
      // The short way round.
      channel.start.x += kFullTurn * std::round((Goal(channel, 0).x - channel.start.x) / kFullTurn);
    }
  }
}

void PoseBlender::Show(float time, float weight) {
  // By index, since showing a node runs enable steps, and those may do anything.
  for (size_t i = 0; i < m_Channels.size(); ++i) {
    Channel& channel = m_Channels[i];
    if (!channel.away) continue;
    const Sample goal = Goal(channel, time);
    const bool blending = weight < 1 && CanBlend(channel.property.GetKind());
    // Without a track, the first write that does not blend puts the resting value back and is the
    // last one.
    channel.away = blending || channel.track >= 0;
    channel.property.Write(blending ? Lerp(channel.start, goal, weight) : goal);
  }
}

PoseBlender::Channel& PoseBlender::ChannelOf(const Property& property) {
  const auto known = std::ranges::find(m_Channels, property, &Channel::property);
  if (known != m_Channels.end()) return *known;
  return m_Channels.emplace_back(Channel{property, property.Read()});
}

Sample PoseBlender::Goal(const Channel& channel, float time) const {
  return channel.track >= 0 ? m_Clip->Tracks()[channel.track].At(time) : channel.rest;
}

}  // namespace engine
