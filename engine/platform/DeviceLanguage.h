// The device language as the game sees it. The program sets it once at
// start-up (the desktop from --lang or the environment, see
// desktop/platform/EnvLanguage.h); screens ask for it whenever they build
// their texts. The codes are fixed numbers because the game compares
// them with stored and platform values: English is 0, Japanese is 9.
#pragma once

#include <string>

namespace eng {

enum class LanguageType : int {
    English = 0,
    Japanese = 9,
};

// What the program last set; English until then.
LanguageType getCurrentLanguage();
void setCurrentLanguage(LanguageType language);

// "ja", "ja_JP", "ja_JP.UTF-8", "ja-JP" and the like are Japanese; every other
// name (the empty one included) is English.
LanguageType languageFromLocaleName(const std::string& name);

}  // namespace eng
