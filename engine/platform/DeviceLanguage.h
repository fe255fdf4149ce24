// The device language as the game sees it. The program sets it once at
// start-up (the desktop from --lang or the environment, see
// desktop/platform/EnvLanguage.h); screens ask for it whenever they build
// their texts. The codes are fixed numbers because the game compares
// them with stored and platform values: English is 0, Japanese is 9.
#pragma once

namespace eng {

enum class LanguageType : int {
    English = 0,
    Japanese = 9,
};

// What the program last set; English until then.
LanguageType getCurrentLanguage();
void setCurrentLanguage(LanguageType language);

}  // namespace eng
