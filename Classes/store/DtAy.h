// Record arrays and hex text. A record array (DtAy) is a list of records
// (DtAyElm), each an ordered list of "key TAB value" entries, kept as one
// user-defaults text: one line per record, its entries joined by TAB. encSs
// and decSs turn any bytes into upper-case hex text ending in "00" and back,
// so values with tabs, line breaks or any other byte fit into that form.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/store/UserDefaults.h"

class DtAyElm {
public:
    DtAyElm() = default;
    DtAyElm(const DtAyElm&) = default;
    DtAyElm(DtAyElm&&) = default;
    DtAyElm& operator=(const DtAyElm&) = default;
    DtAyElm& operator=(DtAyElm&&) = default;
    virtual ~DtAyElm() = default;

    void init();                                              // removes every entry
    void addSs(const char* key, const std::string& value);    // appends key TAB value
    void getSs(const char* key, std::string& out) const;      // first match; else out unchanged

    static bool getKeyAndDat(const std::string& entry, std::string& key, std::string& value);
    static void dat2str(const unsigned char* data, int len, std::string& out);
    static void str2dat(const char* hex, std::vector<unsigned char>& out);

    std::list<std::string> m_listEntry;
};

class DtAy {
public:
    explicit DtAy(eng::UserDefaults& userDefaults) : m_userDefaults(userDefaults) {}

    bool init(const char* name);          // false (name kept) for a null or empty name
    bool load(std::list<DtAyElm>& out);   // out = the stored records
    bool save(std::list<DtAyElm>& in);    // stores `in` and flushes; false when the flush failed

    const std::string& name() const { return m_ssName; }

private:
    eng::UserDefaults& m_userDefaults;
    std::string m_ssName;
};

std::string encSs(const std::string& in);
std::string decSs(const std::string& in);
