// The language the environment asks for: LANGUAGE's first entry the game has
// texts for, then LC_ALL, LC_MESSAGES and LANG, as gettext programs read them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/platform/EnvLanguage.h"

namespace {

using eng::LanguageType;

struct Environment {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    LanguageType expected;
};

void put(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

TEST(EnvLanguage, LanguageListComesFirstThenTheLocaleVariables) {
    const Environment cases[] = {
        {"ja", nullptr, nullptr, "en_US.UTF-8", LanguageType::Japanese},
        {"ja_JP:en", "en_GB.UTF-8", nullptr, nullptr, LanguageType::Japanese},
        {"en_GB:ja", nullptr, nullptr, "ja_JP.UTF-8", LanguageType::English},
        // Entries the game has no texts for are passed over.
        {"fr:de:ja", nullptr, nullptr, "en_US.UTF-8", LanguageType::Japanese},
        {"fr", nullptr, nullptr, "ja_JP.UTF-8", LanguageType::Japanese},
        {"", "ja_JP.UTF-8", "en_US.UTF-8", "en_US.UTF-8", LanguageType::Japanese},
        {nullptr, nullptr, "ja_JP.UTF-8", "en_US.UTF-8", LanguageType::Japanese},
        {nullptr, "", "", "ja_JP.eucJP", LanguageType::Japanese},
        {nullptr, nullptr, nullptr, nullptr, LanguageType::English},
        // "jav" is Javanese, not Japanese.
        {"jav", nullptr, nullptr, nullptr, LanguageType::English},
    };
    for (const Environment& c : cases) {
        put("LANGUAGE", c.language);
        put("LC_ALL", c.lcAll);
        put("LC_MESSAGES", c.lcMessages);
        put("LANG", c.lang);
        EXPECT_EQ(desktop::languageFromEnvironment(), c.expected)
            << "LANGUAGE=" << (c.language ? c.language : "(unset)") << " LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
            << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)") << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
}

}  // namespace
