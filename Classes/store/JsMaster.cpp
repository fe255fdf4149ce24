#include "store/JsMaster.h"

#include <cstring>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "store/GameApp.h"

namespace {

struct JsClass {
    const char* cls;
    int32_t coins;
    const char* badge;
};

// Searched from the top; the first exact match wins.
const JsClass kClassTable[] = {
    {"N", 50, "etc/coin_050.png"},  {"N+", 100, "etc/coin_100.png"},
    {"R", 150, "etc/coin_150.png"}, {"R+", 200, "etc/coin_200.png"},
    {"S", 250, "etc/coin_250.png"}, {"S+", 300, "etc/coin_300.png"},
};

const JsClass* findClass(const char* cls) {
    if (cls == nullptr) return nullptr;
    for (const JsClass& entry : kClassTable) {
        if (std::strcmp(entry.cls, cls) == 0) return &entry;
    }
    return nullptr;
}

// One line, comment already cut. Each of id, type and class is kept when a
// tab follows it; the name runs to the next tab or the end of the line. So
// a short line keeps the columns before its last tab and drops the rest.
Js parseLine(const std::string& line) {
    Js record;
    record.init();
    std::string* columns[] = {&record.id, &record.type, &record.cls};
    size_t start = 0;
    for (std::string* column : columns) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string::npos) return record;
        *column = line.substr(start, tab - start);
        start = tab + 1;
    }
    const size_t tab = line.find('\t', start);
    record.name = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    return record;
}

// Ids name files ("icon/" + id + ".png", the card pictures) and store keys,
// so only letters, digits, "_" and "-" are taken.
bool isValidJsId(const std::string& id) {
    if (id.empty()) return false;
    for (const char c : id) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

void jsMasterParse(const std::string& text, std::map<std::string, Js>& master) {
    std::vector<Js> records;
    size_t start = 0;
    unsigned long lineNo = 0;
    while (start < text.size()) {
        ++lineNo;
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        const size_t comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        Js record = parseLine(line);
        if (!record.id.empty() && !isValidJsId(record.id)) {
            eng::debugLog("%s: %d: line[%lu] skipped: the id is not letters, digits, _ and -", __func__, __LINE__,
                          lineNo);
        } else if (!record.id.empty()) {
            records.push_back(record);
        }
        start = end + 1;
    }
    for (const Js& record : records) master[record.id] = record;
}

void loadMasterJs() {
    const eng::FileUtils* files = eng::Director::getInstance()->getFileUtils();
    const std::string path = files->fullPathForFilename("js.strings");
    std::string text;
    if (path.empty() || !eng::readFileString(path, eng::FileKind::Text, text) || text.empty()) return;
    jsMasterParse(text, g_pApp->m_jsMaster);
}

int32_t getCoinByClass(const char* cls) {
    const JsClass* entry = findClass(cls);
    return entry != nullptr ? entry->coins : 0;
}

std::string getCoinSpByClass(const char* cls) {
    const JsClass* entry = findClass(cls);
    return entry != nullptr ? entry->badge : kClassTable[0].badge;
}
