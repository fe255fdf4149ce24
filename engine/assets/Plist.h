// Property lists: the value tree of an XML plist file, and the reader that
// builds it. The sprite-frame lists of the atlas are read through this.
//
// Dictionaries are ordered by key (std::map), so walking one is the same on
// every run whatever the order in the file; a key that appears twice keeps
// its last value. <date> and <data> keep their text as written.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Bytes.h"

namespace eng {

class PlistValue {
public:
    enum class Type { None, Dict, Array, String, Integer, Real, Bool, Date, Data };
    using Dict = std::map<std::string, PlistValue>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;                      // None: "nothing was read"
    static PlistValue makeDict(Dict dict = {});
    static PlistValue makeArray(Array array = {});
    static PlistValue makeString(std::string text);
    static PlistValue makeInteger(int64_t value);
    static PlistValue makeReal(double value);
    static PlistValue makeBool(bool value);
    static PlistValue makeDate(std::string text);
    static PlistValue makeData(std::string base64Text);

    Type getType() const { return type_; }
    bool isNone() const { return type_ == Type::None; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }

    // Conversions never fail: a value of another type reads as empty / 0 /
    // false, except that numbers, bools and numeric strings convert to each
    // other ("12" reads as integer 12, a real is truncated towards zero).
    const Dict& asDict() const;
    const Array& asArray() const;
    std::string asString() const;
    int64_t asInteger() const;
    double asReal() const;
    bool asBool() const;

    // Dictionary entry, or nullptr when this is not a dictionary or lacks key.
    const PlistValue* find(const std::string& key) const;
    // Dictionary entry, or a None value when missing.
    const PlistValue& operator[](const std::string& key) const;

    // Mutable access for builders; turns a None value into a dict / array.
    Dict& editDict();
    Array& editArray();

private:
    // String, Date and Data all keep their text as written.
    static PlistValue makeText(Type type, std::string text);

    Type type_ = Type::None;
    Dict dict_;
    Array array_;
    std::string text_;  // String, Date, Data
    int64_t integer_ = 0;
    double real_ = 0.0;
    bool bool_ = false;
};

// Reads an XML property list. A file that is missing, not XML, binary, or
// has no <plist> root value gives a None value and one debug log line naming
// the file and the reason. sourceName names the bytes in that line.
PlistValue loadPlist(const std::string& path);
PlistValue loadPlist(const Bytes& data, const std::string& sourceName);

}  // namespace eng
