/*
 * Registers the template of a sound player, then builds the manager's node and gives it that
 * template, the music and the sound table. The order matters: the build function loads the
 * template by the path under which it has just been registered.
 */
#include "content/sound_content.h"

#include "engine/audio/audio.h"
#include "engine/host/assets.h"
#include "engine/scene/template.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/audio/sound_player_obj.h"

namespace ringfall {
namespace {

constexpr const char* kSoundPlayerPath = "Audio/SoundPlayer";

void BuildSoundPlayer(Node& node) {
  auto& source = node.AddChild("Source").Add<AudioSource>();
  source.mixerParameter = SoundMgr::Sound;
  node.Add<SoundPlayerObj>().soundPlayer = source;
}

MusicDefinition Music() {
  using enum SoundMgr::BGMType;
  // Each layer pairs a mixer parameter's name, looked up from a music type, with its clip. The bed
  // has no such name of its own.
  return {.bed = AudioClip::Load("music_bed"),
          .layers = {{SoundMgr::GetParamName(Normal), AudioClip::Load("music_normal")},
                     {SoundMgr::GetParamName(LvUp), AudioClip::Load("music_level_up")},
                     {SoundMgr::GetParamName(Boss), AudioClip::Load("music_boss")}},
          .muffleParameter = SoundMgr::kLowPass,
          .bus = SoundMgr::MusicBus};
}

}  // namespace

void AddSoundManager(Node& parent) {
  Template::Register(kSoundPlayerPath, BuildSoundPlayer);
  parent.Build("SoundMgr", [](Node& node) {
    auto& manager = node.Add<SoundMgr>();
    manager.soundplayerObj = Template::Load(kSoundPlayerPath);
    manager.m_MusicEmitter = node.Add<MusicEmitter>(Music());
    manager.m_Data = SoundData::Read(Assets::LoadConfig("ScriptableOjbs/SoundData"));
  });
}

}  // namespace ringfall
