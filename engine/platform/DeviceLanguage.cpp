#include "engine/platform/DeviceLanguage.h"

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

}  // namespace eng
