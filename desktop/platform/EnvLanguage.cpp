#include "desktop/platform/EnvLanguage.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace desktop {

namespace {

bool startsWithLanguage(const std::string& entry, const char* code) {
    return entry.compare(0, 2, code) == 0 &&
           (entry.size() == 2 || entry[2] == '_' || entry[2] == '-' || entry[2] == '.' || entry[2] == '@');
}

// The first entry of a LANGUAGE list that the game has texts for.
std::optional<eng::LanguageType> fromLanguageList(const char* list) {
    if (!list) return std::nullopt;
    std::istringstream entries(list);
    std::string entry;
    while (std::getline(entries, entry, ':')) {
        if (startsWithLanguage(entry, "ja")) return eng::LanguageType::Japanese;
        if (startsWithLanguage(entry, "en")) return eng::LanguageType::English;
    }
    return std::nullopt;
}

}  // namespace

eng::LanguageType languageFromEnvironment() {
    if (const auto listed = fromLanguageList(std::getenv("LANGUAGE"))) return *listed;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && value[0] != '\0') return eng::languageFromLocaleName(value);
    }
    return eng::LanguageType::English;
}

}  // namespace desktop
