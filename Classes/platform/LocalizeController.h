// Texts read from the strings file of the device language instead of being
// compiled in: "Localizable.strings" in "ja.lproj" (Japanese) or "en.lproj"
// (every other language), in the key = value form
//     "KEY" = "value";
// with backslash-n standing for a line feed. The file is loaded on the first
// lookup that can read it and kept for the rest of the run.
#pragma once

#include <cstddef>
#include <map>
#include <string>

class LocalizeController {
public:
    using Table = std::map<std::string, std::string>;

    // The value stored for key, or defaultValue ("" when null) when there is
    // none or the file cannot be read. The text stays valid for the whole run.
    static const char* LocalizedString(const char* key, const char* defaultValue);

    // Every occurrence of from in s replaced by to, searching on behind each
    // inserted text; an empty from leaves s unchanged.
    static std::string replace(std::string s, std::string from, std::string to);

    // Reads the entries of a strings file's bytes into table (a later key
    // overwrites an earlier one) and logs the lines that miss their "=", value
    // or ";". Returns the number of entries read.
    static size_t parseStrings(const std::string& bytes, Table& table);
};
