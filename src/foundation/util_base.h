#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/common.h"
#include "foundation/to_text.h"

namespace ringfall::UtilBase {

// The game's global events. A handler ends with its owner, so none outlives the scene.
namespace ActionUtil {

inline Event<> OnPlayerSelectCard;
// Any kill that is credited to the player.
inline Event<> OnPlayerKilledEn;
inline Event<> OnEnemySpown;
// The boss's death animation has ended.
inline Event<> OnBossKilled;
// A rewarded advert succeeded, so the box that offered it may close.
inline Event<> OnChackBoxOff;
inline Event<> OnLangChanged;

}  // namespace ActionUtil

namespace LangUtil {

// The game's one string table.
inline constexpr char kTable[] = "LangsTable";

// The key's text in the selected language, with {0}, {1}, ... filled in.
std::string GetStr(std::string_view key, const std::vector<std::string>& s);

template <class... Values>
std::string GetStr(std::string_view key, const Values&... values) {
  return GetStr(key, std::vector<std::string>{ToText(values)...});
}

}  // namespace LangUtil

namespace ColorUtil {

// "RRGGBB" or "RRGGBBAA", without a "#". Anything else gives clear white.
Color TryParseHtmlString(std::string_view colorStr);
Color WhitClear();

}  // namespace ColorUtil

namespace Vector3Util {

// The point at `dist` from the centre, `eulZ` degrees counter-clockwise from straight up, at z 0.
Vec3 EulToV3(Vec3 center, float eulZ, float dist);

Vec3 Bezier2(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t);
// A random point near the middle of the two.
Vec3 GetBezier2ControlPoint(Vec3 pointA, Vec3 pointB);

// `length` points along the curve: the start is left out and the last one is the end.
std::vector<Vec3> Bezier2Path(Vec3 startPos, Vec3 controlPos, Vec3 endPos, int length);
// Through a random control point.
std::vector<Vec3> Bezier2Path(Vec3 startPos, Vec3 endPos, int length);
// A leap that sets off straight upward.
std::vector<Vec3> Bezier2PathFromUp(Vec3 startPos, Vec3 endPos, int length);

}  // namespace Vector3Util

}  // namespace ringfall::UtilBase
