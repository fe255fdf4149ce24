// The language a Linux desktop asks for: a locale name as in LANG, or the
// first set variable of LC_ALL, LC_MESSAGES and LANG. The program passes the
// result to eng::setCurrentLanguage at start-up.
#pragma once

#include <string>

#include "engine/platform/DeviceLanguage.h"

namespace desktop {

// "ja", "ja_JP", "ja_JP.UTF-8", "ja-JP" and the like are Japanese; every other
// name (the empty one included) is English.
eng::LanguageType languageFromLocaleName(const std::string& name);
// The language of the first set variable of LC_ALL, LC_MESSAGES and LANG.
eng::LanguageType languageFromEnvironment();

}  // namespace desktop
