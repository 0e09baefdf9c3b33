#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "foundation/audio/sound_data.h"
#include "foundation/scene_singleton.h"

namespace ringfall {

class SoundPlayerObj;

// Plays the sound effects by name and steers the music. The music is started once and never stops:
// its bed always sounds, and the layer for the moment at hand is faded in above it.
class SoundMgr : public SceneSingleton<SoundMgr> {
 public:
  enum class BGMType { None, Normal, LvUp, Boss };

  static constexpr const char* MasterBus = "bus:/";
  static constexpr const char* MusicBus = "bus:/MusicBus";
  // The mixer parameter of the effects' volume, and the music's parameter that muffles it.
  static constexpr const char* Sound = "Sound";
  static constexpr const char* kLowPass = "LowEQ";

  // Set on the component.
  Template soundplayerObj;
  Handle<MusicEmitter> m_MusicEmitter;
  SoundData m_Data;

  void OnCreate() override { InitializeInstance(); }
  void OnStart() override;
  void InitializeInstance() override;

  // Both throw for a name that the sound table lacks.
  void PlaySound(std::string_view soundname);
  void StopSound(std::string_view soundname);

  // Cross-fades to the layer of `type` in one second of game time.
  void SetBGMState(BGMType type);
  BGMType GetBGMState() const { return m_CurType; }
  // Moves the music's low-pass to `num` (0 clear, 1 muffled) in `dur` seconds of game time.
  void SetEQLow(float num, float dur);

  // From 0 to 1. Each is written into the profile, which is not saved here.
  void SetMusicVolume(float v);
  void SetSoundVolume(float v);
  // The bus above the music's; effects do not pass through it.
  void SetMainVolume(float v);

  // The music parameter of a state's layer; empty for None.
  static std::string GetParamName(BGMType type);

 private:
  static const std::map<BGMType, std::string> BGMTypeToName;

  SoundPlayerObj& PlayerOf(std::string_view soundname) const;

  BGMType m_CurType = BGMType::None;
  Tween m_BGMTwn;
  std::map<std::string, Handle<SoundPlayerObj>, std::less<>> m_SoundPlayers;
  float bgmEQ = 0;
};

}  // namespace ringfall
