// The language a Linux desktop asks for, read the way gettext programs read
// it: LANGUAGE first (a colon-separated list of preferences; its first entry
// that is a language of the game wins), then the first set variable of
// LC_ALL, LC_MESSAGES and LANG (read by eng::languageFromLocaleName). The
// program passes the result to eng::setCurrentLanguage at start-up.
#pragma once

#include "engine/platform/DeviceLanguage.h"

namespace desktop {

// The language the environment asks for; English when nothing says.
eng::LanguageType languageFromEnvironment();

}  // namespace desktop
