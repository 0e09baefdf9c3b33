/*
 * Turns one entry of the sound table into a pool of audio sources and gives each request to the
 * first idle one. SetAsset fills the pool and has to come before Play, which finds nothing idle in
 * an empty pool and only logs.
 */
#include "foundation/audio/sound_player_obj.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace ringfall {

void SoundPlayerObj::SetAsset(const SoundData::SoundAsset& s) {
  if (s.OverlapCount < 1) throw std::invalid_argument(s.SoundName + " needs at least one copy");
  GetNode().SetActive(true);
  m_Asset = s;
  if (s.IsRandomPitch) m_PitchRange = s.PitchRange;

  m_SoundPlayers = {soundPlayer};
  // Counts from 1 because the template's own source is already in the list: an OverlapCount of 3
  // adds two children.
  for (int i = 1; i < s.OverlapCount; ++i) {
    m_SoundPlayers.push_back(GetNode().AddChild(soundPlayer->GetNode().Name()).Add<AudioSource>());
  }
  for (const auto& copy : m_SoundPlayers) {
    copy->clip = s.SoundFile;
    copy->volume = s.Volume;
    copy->loop = s.IsLoop;
    copy->mixerParameter = soundPlayer->mixerParameter;
  }
}

void SoundPlayerObj::Play() {
  const auto idle =
      std::ranges::find_if(m_SoundPlayers, [](const auto& copy) { return !copy->IsPlaying(); });
  if (idle == m_SoundPlayers.end()) {
    Log::Info(m_Asset.SoundName + " 满了,放不了");
    return;
  }
  // Kept beyond this call so that Stop knows which copy to silence.
  tmpAs = *idle;
  if (m_Asset.IsRandomPitch) {
    tmpAs->pitch = CosmeticRandom().Range(m_PitchRange[0], m_PitchRange[1]);
  }
  tmpAs->Play();
}

void SoundPlayerObj::Stop() {
  if (tmpAs) tmpAs->Stop();
}

}  // namespace ringfall
