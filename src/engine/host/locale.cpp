/*
 * Keeps the current scene's language choice and turns table keys into text. Lookup loads a table
 * on first use, in all locales, picks the selected one and passes its text through Fill. The
 * selected index refers both to the list of locales and to each table's vector, so the two must
 * keep the same order.
 */
#include "engine/host/locale.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/host/assets.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr std::string_view kFallbackLanguage = "en";

using Table = std::map<std::string, std::string, std::less<>>;

struct Languages : Service {
  std::vector<std::string> available;
  std::vector<std::string> system;
  int selected = 0;
  Event<> onChanged;
  // By name, then by locale.
  std::map<std::string, std::vector<Table>, std::less<>> tables;
};

Languages& State() { return Scene::Current().GetService<Languages>(); }

std::string TableFile(std::string_view table, std::string_view code) {
  return fmt::format("strings/{}.{}.json", table, code);
}

// Reads every language at once, so that a broken one shows before somebody switches to it.
std::vector<Table> ReadTable(std::string_view name) {
  std::vector<Table> byLocale;
  for (const std::string& code : Locale::Available()) {
    Table& table = byLocale.emplace_back();
    for (const auto& [key, text] : Assets::ReadJson(TableFile(name, code)).Members()) {
      table[key] = text.String();
    }
  }
  return byLocale;
}

// "zh-CN" gives "zh"; a code without a dash is returned whole.
std::string_view LanguageOf(std::string_view code) { return code.substr(0, code.find('-')); }

}  // namespace

const std::vector<std::string>& Locale::Available() {
  if (State().available.empty()) {
    const AssetValue list = Assets::ReadJson("strings/locales.json");
    std::vector<std::string> codes;
    for (const AssetValue& code : list.Items()) codes.push_back(code.String());
    // An empty list would look like one not read yet, and would leave the selected index 0
    // pointing at nothing. The codes are stored only after this check.
    if (codes.empty()) list.Reject("must list a locale");
    State().available = std::move(codes);
  }
  return State().available;
}

int Locale::Selected() { return State().selected; }

void Locale::Select(int index) {
  if (index < 0 || index >= std::ssize(Available()) || index == Selected()) return;
  // Set before the event is raised, so that handlers calling Lookup get the new language.
  State().selected = index;
  State().onChanged();
}

Event<>& Locale::OnChanged() { return State().onChanged; }

std::string Locale::Lookup(std::string_view table, std::string_view key,
                           const std::vector<std::string>& arguments) {
  auto& tables = State().tables;
  auto loaded = tables.find(table);
  // The table is read before anything is inserted, so one that fails to load leaves no entry
  // behind.
  if (loaded == tables.end()) loaded = tables.emplace(table, ReadTable(table)).first;
  const Table& texts = loaded->second[Selected()];
  if (const auto text = texts.find(key); text != texts.end()) return Fill(text->second, arguments);
  Log::Alert(LogLevel::Error, fmt::format("assets/{}: {}: is missing",
                                          TableFile(table, Available()[Selected()]), key));
  return std::string(key);
}

std::string Locale::Fill(std::string_view format, const std::vector<std::string>& arguments) {
  std::string text;
  const char* end = format.data() + format.size();
  for (const char* at = format.data(); at != end; ++at) {
    if (*at == '{') {
      // Starts out as an invalid index, which from_chars leaves alone when it finds no number or
      // one too big. With arguments a and b, "{1}/{0}" gives "b/a", while "{x}" and "{2}" stay as
      // written.
      size_t index = arguments.size();
      const char* closing = std::from_chars(at + 1, end, index).ptr;
      if (index < arguments.size() && closing != end && *closing == '}') {
        text += arguments[index];
        // The loop's own step then passes the closing brace. Inserted text is not scanned again,
        // so an argument "{0}" stays literal.
        at = closing;
        continue;
      }
    }
    text += *at;
  }
  return text;
}

void Locale::SetSystemLanguages(std::vector<std::string> languages) {
  State().system = std::move(languages);
}

int Locale::SystemPreference() {
  const std::vector<std::string>& codes = Available();
  std::vector<std::string> wishes = State().system;
  wishes.emplace_back(kFallbackLanguage);
  for (const std::string& wish : wishes) {
    auto match = std::ranges::find(codes, wish);
    // Each wish is tried exactly, then by language alone, before the next wish. With en and pt-PT
    // available, the wishes pt-BR, en choose pt-PT, index 1.
    if (match == codes.end()) match = std::ranges::find(codes, LanguageOf(wish), LanguageOf);
    if (match != codes.end()) return static_cast<int>(match - codes.begin());
  }
  return 0;
}

}  // namespace engine
