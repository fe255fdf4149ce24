/*
 * Stores lists of key and value records as lines of TAB-separated text, and converts text to and
 * from hex. DtAy::save joins the entries of a record into one line, and load hands each line to
 * parseRecordLine to rebuild them. Since TAB and line feed are the separators, values that may
 * contain them have to pass through encSs before addSs and through decSs after getSs. DtAy::init
 * sets the entry name that load and save use, so it comes first.
 */
#include "store/DtAy.h"

#include <cstring>

namespace {

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the pairs of one stored line: key TAB value TAB key TAB value...
// A key with no TAB after it ends the line.
DtAyElm parseRecordLine(const std::string& line) {
    DtAyElm record;
    size_t p = 0;
    for (;;) {
        const size_t keyEnd = line.find('\t', p);
        if (keyEnd == std::string::npos) {
            break;
        }
        const std::string key = line.substr(p, keyEnd - p);
        p = keyEnd + 1;
        const size_t valueEnd = line.find('\t', p);
        // TABs alternate between ending a key and ending a value. "ID TAB SAV_000 TAB NM TAB 00"
        // gives the entries "ID TAB SAV_000" and "NM TAB 00", the last value running to the end of
        // the line.
        if (valueEnd == std::string::npos) {
            record.m_listEntry.push_back(key + '\t' + line.substr(p));
            break;
        }
        record.m_listEntry.push_back(key + '\t' + line.substr(p, valueEnd - p));
        p = valueEnd + 1;
    }
    return record;
}

}  // namespace

void DtAyElm::init() { m_listEntry.clear(); }

void DtAyElm::addSs(const char* key, const std::string& value) {
    m_listEntry.push_back(std::string(key != nullptr ? key : "") + '\t' + value);
}

void DtAyElm::getSs(const char* key, std::string& out) const {
    if (key == nullptr) {
        return;
    }
    std::string entryKey;
    std::string entryValue;
    for (const std::string& entry : m_listEntry) {
        // Entries are searched in the order they were added, so with a repeated key the earliest
        // one wins.
        if (getKeyAndDat(entry, entryKey, entryValue) && std::strcmp(entryKey.c_str(), key) == 0) {
            out = entryValue;
            return;
        }
    }
}

bool DtAyElm::getKeyAndDat(const std::string& entry, std::string& key, std::string& value) {
    const size_t tab = entry.find('\t');
    if (tab == std::string::npos) {
        return false;
    }
    key = entry.substr(0, tab);
    value = entry.substr(tab + 1);
    return true;
}

void DtAyElm::dat2str(const unsigned char* data, int len, std::string& out) {
    static const char kDigits[] = "0123456789ABCDEF";
    out.clear();
    if (data != nullptr && len > 0) {
        out.reserve(static_cast<size_t>(len) * 2 + 2);
        for (int i = 0; i < len; ++i) {
            out += kDigits[data[i] >> 4];
            out += kDigits[data[i] & 0x0f];
        }
    }
    // The closing "00" is the zero byte at which decSs stops: "AB" becomes "414200" and an empty
    // text becomes "00".
    out += "00";
}

void DtAyElm::str2dat(const char* hex, std::vector<unsigned char>& out) {
    if (hex == nullptr) {
        return;
    }
    // Testing the first character of a pair before the second keeps the read inside the string; a
    // lone last digit is dropped.
    for (size_t i = 0; hex[i] != '\0' && hex[i + 1] != '\0'; i += 2) {
        const int high = hexDigitValue(hex[i]);
        const int low = hexDigitValue(hex[i + 1]);
        // A character that is not a hex digit ends the reading, but bytes already appended stay:
        // "414G" yields the single byte 0x41. The output is not cleared first, unlike in dat2str.
        if (high < 0 || low < 0) {
            return;
        }
        out.push_back(static_cast<unsigned char>(high * 16 + low));
    }
}

std::string encSs(const std::string& in) {
    std::string out;
    DtAyElm::dat2str(reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()),
                     out);
    return out;
}

std::string decSs(const std::string& in) {
    std::vector<unsigned char> bytes;
    DtAyElm::str2dat(in.c_str(), bytes);
    std::string out;
    for (unsigned char byte : bytes) {
        // Stops at the terminator encSs adds, or at the end of the bytes if there is none.
        if (byte == 0) {
            break;
        }
        out += static_cast<char>(byte);
    }
    return out;
}

bool DtAy::init(const char* name) {
    if (name == nullptr || name[0] == '\0') {
        return false;
    }
    m_ssName = name;
    return true;
}

bool DtAy::load(std::list<DtAyElm>& out) {
    out.clear();
    const std::string text = m_userDefaults.getStringForKey(m_ssName);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        DtAyElm record = parseRecordLine(text.substr(start, end - start));
        // Blank lines and lines without a TAB give no entries and are left out, so a record saved
        // empty does not come back.
        if (!record.m_listEntry.empty()) {
            out.push_back(std::move(record));
        }
        start = end + 1;
    }
    return true;
}

bool DtAy::save(std::list<DtAyElm>& in) {
    std::string text;
    for (const DtAyElm& record : in) {
        bool first = true;
        for (const std::string& entry : record.m_listEntry) {
            if (!first) {
                text += '\t';
            }
            text += entry;
            first = false;
        }
        text += '\n';
    }
    m_userDefaults.setStringForKey(m_ssName, text);
    return m_userDefaults.flush();
}
