#include "desktop/platform/EnvLanguage.h"

#include <cstdlib>

namespace desktop {

eng::LanguageType languageFromLocaleName(const std::string& name) {
    const bool japanese = name.compare(0, 2, "ja") == 0 &&
                          (name.size() == 2 || name[2] == '_' || name[2] == '-' || name[2] == '.' || name[2] == '@');
    return japanese ? eng::LanguageType::Japanese : eng::LanguageType::English;
}

eng::LanguageType languageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && value[0] != '\0') return languageFromLocaleName(value);
    }
    return eng::LanguageType::English;
}

}  // namespace desktop
