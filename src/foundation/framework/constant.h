/*
 * Gathers the framework's fixed vocabulary: two enums and, in nested namespaces, the strings and
 * numbers that other code shares by name. It holds no changing state. The constants are inline, so
 * many sources can include them and still share one definition, and constexpr, so they are ready
 * before any static initializer reads them. The strings are views of literals, which last as long
 * as the program, so a view may be kept without copying its text.
 */
#pragma once

#include <array>
#include <string_view>

namespace ringfall {

// Ways of loading an asset.
enum class QuonLoadType { Text, Bytes, OnlyTextInEditor };

// The states of a process with up to five waits.
enum class DromProcess {
  // The states count up from 0, so PS_READY is 0 and PS_END is 7. A state inserted in between
  // shifts the numbers of those after it, which matters wherever a state is kept as a number.
  PS_READY,
  PS_START,
  // The first wait has no number in its name, so the names run one behind the values: PS_WAIT is 2
  // and PS_WAIT_2 is 3.
  PS_WAIT,
  PS_WAIT_2,
  PS_WAIT_3,
  PS_WAIT_4,
  PS_WAIT_5,
  PS_END
};

// The framework's own names and keys; the game's are in Const.
namespace Constant {

namespace Standard {
// The two texts share a stem but are separate literals: changing one leaves the other as it was.
inline constexpr std::string_view NameSpace = "Vexa.Main";
inline constexpr std::string_view FilePrefix = "Vexa";
}  // namespace Standard

namespace Config {
// Indexed by AdsType.
inline constexpr std::array<std::string_view, 7> AdName = {
    "", "顶部banner", "底部banner", "插屏广告", "激励视频", "", "全面屏"};
inline constexpr std::string_view AesIv = "0000000000000000";

inline constexpr std::string_view TextFont = "TextFont";
inline constexpr std::string_view TextSize = "TextSize";
inline constexpr std::string_view TextSizeDelta = "TextSizeDelta";
inline constexpr std::string_view GameVersion = "GameVersion";
inline constexpr std::string_view GameCode = "GameCode";
inline constexpr std::string_view ResourceServer = "ResourceServer";
// The iOS keys stand beside the plain ones and do not replace them. A reader has to choose the key
// for its platform, since nothing here falls back from one to the other.
inline constexpr std::string_view iOSGameVersion = "iOSGameVersion";
inline constexpr std::string_view iOSGameCode = "iOSGameCode";
inline constexpr std::string_view iOSResourceServer = "iOSResourceServer";
inline constexpr std::string_view GameType = "GameType";
inline constexpr std::string_view ProjName = "ProjName";
inline constexpr std::string_view Proj = "Proj";
inline constexpr std::string_view WebProjName = "WebProjName";
inline constexpr std::string_view WebGameVersion = "WebGameVersion";
inline constexpr std::string_view WebGameCode = "WebGameCode";
inline constexpr std::string_view ForcedUpdateVersion = "ForcedUpdateVersion";
inline constexpr std::string_view ShowAllLog = "ShowAllLog";
inline constexpr std::string_view ShowNetLog = "ShowNetLog";
inline constexpr std::string_view IsGM = "IsGM";
}  // namespace Config

// Keys of network messages.
namespace NetKey {
// The text is what a message carries, and it often differs from the constant's name, as with
// ActionName and mCommand. Renaming a constant is harmless to messages; changing its text is not.
inline constexpr std::string_view AcceptEncoding = "lib-encoding";
inline constexpr std::string_view ActionName = "mCommand";
inline constexpr std::string_view RequestMsg = "requestMsg";
inline constexpr std::string_view ResponseMsg = "responseMsg";
inline constexpr std::string_view TimeName = "mTimestamp";
inline constexpr std::string_view NetData = "mData";
inline constexpr std::string_view Error = "mError";
inline constexpr std::string_view ChannelIdKey = "mChannelId";
inline constexpr std::string_view DeviceIdKey = "mDeviceId";
inline constexpr std::string_view PlayerIdKey = "mPlayerId";
inline constexpr std::string_view VersionKey = "mVersion";
// A different key from TimeName, whose text is mTimestamp, so one message can hold both.
inline constexpr std::string_view Time = "time";
inline constexpr std::string_view KeepHeartBeat = "keepHeartBeat";
inline constexpr std::string_view Advice = "advice";
inline constexpr std::string_view FindMail = "findMail";
inline constexpr std::string_view DeleteMail = "deleteMail";
inline constexpr std::string_view CheckMail = "checkMail";
inline constexpr std::string_view ReceiveAward = "receiveAward";
inline constexpr std::string_view ReceiveNotice = "receiveNotice";
inline constexpr std::string_view FindNotice = "findNotice";
inline constexpr std::string_view UploadData = "uploadData";
inline constexpr std::string_view Lottery = "midAutumnLottery";
inline constexpr std::string_view FindCondition = "findCondition";
inline constexpr std::string_view FindDictionaryApi = "findDictionaryApi";
inline constexpr std::string_view FindLeaderBoard = "findLeaderBoard";
inline constexpr std::string_view FindCrossFirstRank = "findCrossFirstRank";
inline constexpr std::string_view CheckAndEditName = "checkAndEditName";
}  // namespace NetKey

// Keys of stored player settings.
namespace Player {
inline constexpr std::string_view DataVersion = "DataVersion";
inline constexpr std::string_view UserData = "UserData";
inline constexpr std::string_view LastPlayLevelData = "LastPlayLevelData";
// This key and the next carry a prefix that the other settings lack, and they capitalize "offline"
// differently. Keep the texts as they are: a value saved under the old text is not found under a
// new one.
inline constexpr std::string_view NeedOffLine = "play.needOffLine";
inline constexpr std::string_view OfflineTime = "play.offlineTime";
inline constexpr std::string_view OffLineData = "OffLineData";
inline constexpr std::string_view EnterGameTimes = "EnterGameTimes";
inline constexpr std::string_view GamingSoundSwitch = "GamingSoundSwitch";
inline constexpr std::string_view MusicSwitch = "MusicSwitch";
inline constexpr std::string_view VibrateSwitch = "VibrateSwitch";
inline constexpr std::string_view RockerSwitch = "RockerSwitch";
inline constexpr std::string_view CameraCoefficient = "CameraCoefficient";
inline constexpr std::string_view SoundDelay = "SoundDelay";
}  // namespace Player

namespace AssetPriority {
// Plain integers, so several kinds may share a priority. The values run from 0 for scenes to 100
// for configs, data tables and dictionaries.
inline constexpr int ConfigAsset = 100;
inline constexpr int DataTableAsset = 100;
inline constexpr int DictionaryAsset = 100;
inline constexpr int FontAsset = 50;
inline constexpr int MusicAsset = 20;
inline constexpr int SceneAsset = 0;
inline constexpr int SoundAsset = 30;
inline constexpr int UIFormAsset = 50;
inline constexpr int MyAircraftAsset = 90;
inline constexpr int AircraftAsset = 80;
inline constexpr int ThrusterAsset = 30;
inline constexpr int WeaponAsset = 30;
inline constexpr int ArmorAsset = 30;
inline constexpr int BulletAsset = 80;
inline constexpr int AsteroiAsset = 80;
inline constexpr int EffectAsset = 80;
}  // namespace AssetPriority

}  // namespace Constant

}  // namespace ringfall
