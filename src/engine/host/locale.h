#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

// The running scene's language and its string tables. assets/strings/locales.json lists the locale
// codes in order; a table is one file for each of them, assets/strings/<table>.<code>.json.
namespace engine::Locale {

const std::vector<std::string>& Available();
int Selected();
// An index outside the available locales changes nothing.
void Select(int index);
Event<>& OnChanged();

// The text with {0}, {1}, ... filled in. A missing key is logged as an error and reads as itself.
std::string Lookup(std::string_view table, std::string_view key,
                   const std::vector<std::string>& arguments = {});
// Fills {0}, {1}, ... in any text.
std::string Fill(std::string_view format, const std::vector<std::string>& arguments);

// The system's languages ("zh-CN", "en"), the favourite first. A window hands them in.
void SetSystemLanguages(std::vector<std::string> languages);
// The index of the available locale that suits them best, or else of English.
int SystemPreference();

}  // namespace engine::Locale
