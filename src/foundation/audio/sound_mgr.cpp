/*
 * Keeps one player for each entry of the sound table, found by name, and mixes the layers of a
 * single music emitter through its parameters. Initialization builds the players and starts the
 * music; OnStart then applies the volumes kept in the player data. Music changes run as tweens
 * owned by the manager, so they end with it.
 */
#include "foundation/audio/sound_mgr.h"

#include <stdexcept>
#include <vector>

#include "battle/progression/player_servers.h"
#include "engine/core/asset_error.h"
#include "foundation/audio/sound_player_obj.h"

namespace ringfall {
namespace {

constexpr float kCrossFadeTime = 1;
constexpr float kVolumeRangeDecibels = 20;
constexpr float kMutedDecibels = -80;

}  // namespace

const std::map<SoundMgr::BGMType, std::string> SoundMgr::BGMTypeToName = {
    {BGMType::Normal, "NV"}, {BGMType::LvUp, "LvUpV"}, {BGMType::Boss, "BossV"}};

void SoundMgr::InitializeInstance() {
  SceneSingleton::InitializeInstance();
  // A second manager has just destroyed itself, and must not take the music with it.
  if (IsDestroyed()) return;

  m_SoundPlayers.clear();
  for (const SoundData::SoundAsset& sound : m_Data.Assets) {
    auto& player = soundplayerObj.Instantiate(GetNode()).Get<SoundPlayerObj>();
    if (!m_SoundPlayers.emplace(sound.SoundName, player).second) {
      throw AssetError("SoundData: two entries have the SoundName " + sound.SoundName);
    }
    player.SetAsset(sound);
  }
  m_MusicEmitter->Play();
}

void SoundMgr::OnStart() {
  SetMusicVolume(PlayerServers::Init().Data.MusicVolume);
  SetSoundVolume(PlayerServers::Init().Data.SoundVolume);
}

SoundPlayerObj& SoundMgr::PlayerOf(std::string_view soundname) const {
  const auto found = m_SoundPlayers.find(soundname);
  if (found == m_SoundPlayers.end()) {
    throw std::out_of_range("the sound table has no sound " + std::string(soundname));
  }
  return *found->second;
}

void SoundMgr::PlaySound(std::string_view soundname) { PlayerOf(soundname).Play(); }
void SoundMgr::StopSound(std::string_view soundname) { PlayerOf(soundname).Stop(); }

void SoundMgr::SetBGMState(BGMType type) {
  if (type == m_CurType) return;

  struct Fade {
    std::string layer;
    float from, to;
  };
  // Filled while m_CurType still names the outgoing layer, which is why that is assigned last. For
  // None no layer matches, and all of them fade to 0.
  std::vector<Fade> fades;
  for (const auto& [state, layer] : BGMTypeToName) {
    // Any other layer is silent, unless its own fade-out was cut short. Then it goes on down.
    const float level = state == m_CurType ? 1 : m_MusicEmitter->Parameter(layer);
    fades.push_back(state == type ? Fade{layer, 0, 1} : Fade{layer, level, 0});
  }
  const auto apply = [this, fades](float v) {
    for (const Fade& fade : fades) {
      m_MusicEmitter->SetParameter(fade.layer, Lerp(fade.from, fade.to, v));
    }
  };
  // Otherwise the old fade would go on writing the same parameters beside the new one.
  m_BGMTwn.Kill();
  m_BGMTwn = TweenValue(
      *this, [] { return 0.f; }, apply, 1.f, kCrossFadeTime);
  m_CurType = type;
}

void SoundMgr::SetEQLow(float num, float dur) {
  // Starts from the value that bgmEQ has reached, so a call during an earlier change goes on from
  // there.
  TweenValue(*this, bgmEQ, num, dur).OnUpdate([this] {
    m_MusicEmitter->SetParameter(kLowPass, bgmEQ);
  });
}

void SoundMgr::SetMusicVolume(float v) {
  Audio::SetBusVolume(MusicBus, v);
  PlayerServers::Init().Data.MusicVolume = v;
}

void SoundMgr::SetSoundVolume(float v) {
  PlayerServers::Init().Data.SoundVolume = v;
  // Full volume is 0 dB, 0.5 gives -10, and values just above 0 come near -20. Zero itself is set
  // apart, at -80.
  Audio::SetMixerDecibels(Sound, v > 0 ? (v - 1) * kVolumeRangeDecibels : kMutedDecibels);
}

void SoundMgr::SetMainVolume(float v) { Audio::SetBusVolume(MasterBus, v); }

std::string SoundMgr::GetParamName(BGMType type) {
  // None has no entry in the map, and `at` would throw for it.
  return type == BGMType::None ? "" : BGMTypeToName.at(type);
}

}  // namespace ringfall
