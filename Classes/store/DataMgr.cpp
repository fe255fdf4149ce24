/*
 * Keeps a set of text values in a map and moves them to and from one user-defaults text. init
 * fixes the store name and the declared keys, load fills in values for them, and save writes them
 * back in the order of the key list. init therefore has to run before load or save. A lookup that
 * finds no declared key lands on a shared scratch entry, which stays out of the stored text
 * because buildStoredText walks the key list and not the map.
 */
#include "store/DataMgr.h"

#include <cstring>

namespace {

// The scratch entry's key: a lone TAB can never be a declared key, so it
// cannot collide with one.
const std::string kScratchKey = "\t";

}  // namespace

DataMgr::DataMgr(eng::UserDefaults& userDefaults) : m_userDefaults(userDefaults) {
    m_mapVal[kScratchKey] = std::string();
}

bool DataMgr::isValidKey(const std::string& key) {
    return !key.empty() && key.find('\t') == std::string::npos;
}

bool DataMgr::chkKey(const char* key) {
    return key != nullptr && isValidKey(key);
}

bool DataMgr::isDeclared(const std::string& key) const {
    return key != kScratchKey && m_mapVal.count(key) != 0;
}

bool DataMgr::init(const char* name, const std::list<std::string>& keys) {
    m_ssName = name != nullptr ? name : "";
    m_listKey.clear();
    m_mapVal.clear();
    m_mapVal[kScratchKey] = std::string();
    for (const std::string& key : keys) {
        if (isValidKey(key) && !isDeclared(key)) {
            m_listKey.push_back(key);
            m_mapVal[key] = std::string();
        }
    }
    return true;
}

bool DataMgr::load() {
    const std::string text = m_userDefaults.getStringForKey(m_ssName);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // The search runs on past this line, so a line without a TAB finds one belonging to a
        // later line; the test against end rejects it and the line is skipped.
        const size_t tab = text.find('\t', start);
        if (tab != std::string::npos && tab < end) {
            const std::string key = text.substr(start, tab - start);
            if (isValidKey(key) && isDeclared(key)) {
                // The first TAB ends the key and the rest of the line is the value, so a value may
                // itself hold TABs but not a line feed.
                m_mapVal[key] = text.substr(tab + 1, end - tab - 1);
            }
        }
        start = end + 1;
    }
    return true;
}

std::string DataMgr::buildStoredText() const {
    std::string text;
    for (const std::string& key : m_listKey) {
        const auto it = m_mapVal.find(key);
        if (it == m_mapVal.end()) {
            continue;
        }
        text += key;
        text += '\t';
        text += it->second;
        text += '\n';
    }
    return text;
}

bool DataMgr::save() {
    m_userDefaults.setStringForKey(m_ssName, buildStoredText());
    return m_userDefaults.flush();
}

bool DataMgr::del() {
    for (auto& entry : m_mapVal) {
        entry.second.clear();
    }
    m_userDefaults.setStringForKey(m_ssName, std::string());
    return m_userDefaults.flush();
}

std::string& DataMgr::operator[](const char* key) {
    if (key != nullptr) {
        const auto it = m_mapVal.find(key);
        if (it != m_mapVal.end()) {
            return it->second;
        }
    }
    // Text written here stays readable through other undeclared keys until init or del empties it.
    return m_mapVal[kScratchKey];
}
