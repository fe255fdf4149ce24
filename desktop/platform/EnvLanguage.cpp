#include "desktop/platform/EnvLanguage.h"

#include <cstdlib>

namespace desktop {

eng::LanguageType languageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && value[0] != '\0') return eng::languageFromLocaleName(value);
    }
    return eng::LanguageType::English;
}

}  // namespace desktop
