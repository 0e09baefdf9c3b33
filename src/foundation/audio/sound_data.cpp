/*
 * Turns the entries of an asset table into sound records, in table order, stopping at the first
 * one that breaks a rule.
 */
#include "foundation/audio/sound_data.h"

#include "engine/host/assets.h"

namespace ringfall {
namespace {

SoundData::SoundAsset ReadSound(const AssetValue& entry) {
  SoundData::SoundAsset sound;
  sound.SoundName = entry["SoundName"].String();
  sound.SoundFile = AudioClip::Load(entry["SoundFile"].String());
  sound.IsLoop = entry.Has("IsLoop") && entry["IsLoop"].Bool();
  sound.OverlapCount = entry["OverlapCount"].Int();
  if (sound.OverlapCount < 1) entry["OverlapCount"].Reject("must be at least 1");
  if (entry.Has("Volume")) sound.Volume = entry["Volume"].Float();
  // The default lies within the range, so a rejected value did come from the entry.
  if (sound.Volume < 0 || sound.Volume > 1) entry["Volume"].Reject("must be from 0 to 1");
  sound.IsRandomPitch = entry.Has("IsRandomPitch") && entry["IsRandomPitch"].Bool();
  // Only a random pitch needs the range; otherwise it stays at 0 and 0, and a PitchRange in the
  // entry is not looked at.
  if (sound.IsRandomPitch) {
    const std::vector<AssetValue> range = entry["PitchRange"].Items();
    if (range.size() != 2) entry["PitchRange"].Reject("must hold the lowest and highest pitch");
    sound.PitchRange = {range[0].Positive(), range[1].Positive()};
  }
  return sound;
}

}  // namespace

SoundData SoundData::Read(const AssetValue& table) {
  SoundData data;
  for (const AssetValue& entry : table["Assets"].Items()) {
    data.Assets.push_back(ReadSound(entry));
  }
  return data;
}

}  // namespace ringfall
