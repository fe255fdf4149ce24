/*
 * Keeps one process-wide language and derives languages from locale names. Reading the environment
 * does not change the stored language; a caller has to pass the result to setCurrentLanguage().
 */
#include "engine/platform/DeviceLanguage.h"

#include <cstdlib>

namespace eng {
namespace {

LanguageType& currentLanguage() {
    static LanguageType language = LanguageType::English;
    return language;
}

}  // namespace

LanguageType getCurrentLanguage() { return currentLanguage(); }

void setCurrentLanguage(LanguageType language) { currentLanguage() = language; }

LanguageType languageFromLocaleName(const std::string& name) {
    // The name must end after "ja" or go on with a separator, so "ja_JP" matches and "jav" gives
    // English.
    const bool japanese = name.compare(0, 2, "ja") == 0 &&
                          (name.size() == 2 || name[2] == '_' || name[2] == '-' || name[2] == '.' || name[2] == '@');
    return japanese ? LanguageType::Japanese : LanguageType::English;
}

LanguageType languageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first non-empty one decides: LC_ALL=C gives
        // English even with LANG=ja_JP.
        if (value && value[0] != '\0') return languageFromLocaleName(value);
    }
    return LanguageType::English;
}

}  // namespace eng
