// The language a Linux desktop asks for: that of the first set variable of
// LC_ALL, LC_MESSAGES and LANG (read by eng::languageFromLocaleName). The program passes the
// result to eng::setCurrentLanguage at start-up.
#pragma once

#include "engine/platform/DeviceLanguage.h"

namespace desktop {

// The language of the first set variable of LC_ALL, LC_MESSAGES and LANG.
eng::LanguageType languageFromEnvironment();

}  // namespace desktop
