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

}  // namespace eng
