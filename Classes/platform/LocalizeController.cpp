#include "platform/LocalizeController.h"

#include <algorithm>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/scene/Director.h"

namespace {

const char* languageFolder() {
    return eng::getCurrentLanguage() == eng::LanguageType::Japanese ? "ja.lproj" : "en.lproj";
}

// Reads the strings file of the device language into table; false when there
// is no data. A lookup retries after a failed load, so the language folder is
// added to the search paths only when it is not there yet.
bool loadTable(LocalizeController::Table& table) {
    eng::FileUtils* fileUtils = eng::Director::getInstance()->getFileUtils();
    const std::string folder = languageFolder();
    const std::vector<std::string>& paths = fileUtils->getSearchPaths();
    if (std::find(paths.begin(), paths.end(), folder) == paths.end()) fileUtils->addSearchPath(folder);

    const std::string bytes = fileUtils->getStringFromFile("Localizable.strings", eng::FileKind::Text);
    if (bytes.empty()) return false;
    LocalizeController::parseStrings(bytes, table);
    return true;
}

// Reads one line's entry; false (with the log line for the missing part) when
// the line holds none.
bool parseLine(const std::string& line, unsigned long lineNo, std::string& key, std::string& value) {
    const size_t q1 = line.find('"');
    if (q1 == std::string::npos) return false;
    const size_t q2 = line.find('"', q1 + 1);
    if (q2 == std::string::npos) return false;
    const size_t eq = line.find('=', q2 + 1);
    if (eq == std::string::npos) {
        eng::debugLog("ERR not exist [=] line[%lu]", lineNo);
        return false;
    }
    const size_t q3 = line.find('"', eq + 1);
    const size_t q4 = q3 == std::string::npos ? std::string::npos : line.find('"', q3 + 1);
    if (q4 == std::string::npos) {
        eng::debugLog("ERR not exist data line[%lu]", lineNo);
        return false;
    }
    if (line.find(';', q4 + 1) == std::string::npos) {
        eng::debugLog("ERR not exist [;] line[%lu]", lineNo);
        return false;
    }
    key.assign(line, q1 + 1, q2 - q1 - 1);
    value = LocalizeController::replace(line.substr(q3 + 1, q4 - q3 - 1), "\\n", "\n");
    return true;
}

}  // namespace

size_t LocalizeController::parseStrings(const std::string& bytes, Table& table) {
    size_t entries = 0;
    unsigned long lineNo = 0;
    size_t start = 0;
    std::string key;
    std::string value;
    while (start <= bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        ++lineNo;
        if (parseLine(bytes.substr(start, end - start), lineNo, key, value)) {
            table[key] = value;
            ++entries;
        }
        start = end + 1;
    }
    return entries;
}

std::string LocalizeController::replace(std::string s, std::string from, std::string to) {
    if (from.empty()) return s;
    std::string out;
    size_t pos = 0;
    for (size_t hit = s.find(from); hit != std::string::npos; hit = s.find(from, pos)) {
        out.append(s, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    out.append(s, pos, std::string::npos);
    return out;
}

const char* LocalizeController::LocalizedString(const char* key, const char* defaultValue) {
    // Values live in this table until the program ends, so the pointers handed
    // out stay valid: the table is never reloaded once it holds an entry.
    static Table table;
    const char* fallback = defaultValue ? defaultValue : "";
    if (table.empty() && !loadTable(table)) return fallback;
    if (!key) return fallback;
    const auto it = table.find(key);
    return it != table.end() ? it->second.c_str() : fallback;
}
