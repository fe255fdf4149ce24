// A key-value store of declared keys, persisted together as one text entry of
// the user-defaults store: one line per declared key, in declaration order,
// each "key TAB value LF". The settings ("DT_MGR") and the current save slot
// each live in one instance. Only declared keys are loaded or saved; every
// undeclared key reads and writes one shared scratch value that is never
// persisted.
#pragma once

#include <list>
#include <map>
#include <string>

#include "engine/store/UserDefaults.h"

class DataMgr {
public:
    explicit DataMgr(eng::UserDefaults& userDefaults);

    // Binds the store to a user-defaults name and declares the valid keys of
    // `keys` in order (repeats and invalid keys are skipped). Values start
    // empty; nothing is read.
    bool init(const char* name, const std::list<std::string>& keys);
    // Replaces the values of declared keys found in the stored text.
    bool load();
    // Writes every declared key and flushes; false when the flush failed.
    bool save();
    // Empties every value and the stored entry, then flushes; false when the
    // flush failed. The declared keys stay.
    bool del();

    std::string& operator[](const char* key);
    static bool chkKey(const char* key);

    const std::string& name() const { return m_ssName; }
    const std::list<std::string>& keys() const { return m_listKey; }
    // The exact text save() writes.
    std::string buildStoredText() const;

private:
    static bool isValidKey(const std::string& key);
    bool isDeclared(const std::string& key) const;

    eng::UserDefaults& m_userDefaults;
    std::string m_ssName;
    std::list<std::string> m_listKey;
    std::map<std::string, std::string> m_mapVal;  // declared keys plus the scratch entry
};
