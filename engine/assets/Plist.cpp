#include "engine/assets/Plist.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <pugixml.hpp>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// Deeper nesting than this is not a frame list; refusing it keeps the
// recursive build below off the end of the stack.
constexpr int kMaxDepth = 128;

// One shared None that lives on after the call, so operator[] can return a reference even when
// there is no entry to refer to.
const PlistValue& noneValue() {
    static const PlistValue none;
    return none;
}

// Needed before the number parsers: strtod and strtoll skip leading spaces but stop at trailing
// ones, so "12" followed by a line break would be refused as not wholly numeric.
std::string trimmed(const char* text) {
    const char* begin = text;
    while (*begin == ' ' || *begin == '\t' || *begin == '\r' || *begin == '\n') {
        ++begin;
    }
    const char* end = begin + std::strlen(begin);
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r' || end[-1] == '\n')) {
        --end;
    }
    return std::string(begin, end);
}

// The empty check matters because strtod on "" consumes nothing and ends where the text ends,
// which would pass as a valid 0. errno is cleared first, as strtod sets it on a range error but
// does not reset it. Text with a tail, such as "1.5abc", fails and leaves out untouched.
bool parseWholeReal(const std::string& text, double& out) {
    if (text.empty()) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE) {
        return false;
    }
    out = value;
    return true;
}

bool parseWholeInteger(const std::string& text, int64_t& out) {
    if (text.empty()) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size() || errno == ERANGE) {
        return false;
    }
    out = value;
    return true;
}

// Casting a real outside the int64_t range is undefined, so large values saturate before the cast.
// The limits lie just inside 2^63 (about 9.223e18), so saturation starts a little early.
// Infinities and NaN give 0; 1.9 gives 1 and -1.9 gives -1.
int64_t truncateReal(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    if (value >= 9.2e18) {
        return INT64_MAX;
    }
    if (value <= -9.2e18) {
        return INT64_MIN;
    }
    return static_cast<int64_t>(value);
}

// Builds the value of one plist element. Unknown elements give None and are
// dropped by their container, so a newer key type does not spoil the rest.
PlistValue buildValue(const pugi::xml_node& node, int depth, bool& tooDeep) {
    // tooDeep is a separate flag because None alone also means an unknown element. The first value
    // is built at depth 0, so depth 128 is still accepted and 129 is not.
    if (depth > kMaxDepth) {
        tooDeep = true;
        return PlistValue();
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
        PlistValue dict = PlistValue::makeDict();
        PlistValue::Dict& entries = dict.editDict();
        std::string key;
        bool haveKey = false;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            // A key waits for the next element that is not a key. With two keys in a row the
            // second replaces the first, and a value with no key before it is dropped.
            if (std::strcmp(child.name(), "key") == 0) {
                key = child.text().get();
                haveKey = true;
                continue;
            }
            PlistValue value = buildValue(child, depth + 1, tooDeep);
            // Tested before the value is used, so that one branch that is too deep abandons the
            // whole tree instead of leaving a gap in it.
            if (tooDeep) {
                return PlistValue();
            }
            if (haveKey && !value.isNone()) {
                entries[key] = std::move(value);
            }
            // Cleared even when the value was None; otherwise the key of an unknown element would
            // be given to the value after it.
            haveKey = false;
        }
        return dict;
    }
    if (std::strcmp(name, "array") == 0) {
        PlistValue array = PlistValue::makeArray();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            PlistValue value = buildValue(child, depth + 1, tooDeep);
            if (tooDeep) {
                return PlistValue();
            }
            if (!value.isNone()) {
                array.editArray().push_back(std::move(value));
            }
        }
        return array;
    }
    if (std::strcmp(name, "string") == 0) {
        return PlistValue::makeString(node.text().get());
    }
    if (std::strcmp(name, "integer") == 0) {
        int64_t value = 0;
        const std::string text = trimmed(node.text().get());
        // Falls back to a real when the text is no whole int64_t: "1e3" gives 1000, and a number
        // with too many digits saturates through truncateReal. Text that is no number at all gives
        // 0.
        if (!parseWholeInteger(text, value)) {
            double real = 0.0;
            value = parseWholeReal(text, real) ? truncateReal(real) : 0;
        }
        return PlistValue::makeInteger(value);
    }
    if (std::strcmp(name, "real") == 0) {
        double value = 0.0;
        // The result can be ignored because a failed parse leaves value at 0.0.
        parseWholeReal(trimmed(node.text().get()), value);
        return PlistValue::makeReal(value);
    }
    if (std::strcmp(name, "true") == 0) {
        return PlistValue::makeBool(true);
    }
    if (std::strcmp(name, "false") == 0) {
        return PlistValue::makeBool(false);
    }
    if (std::strcmp(name, "date") == 0) {
        return PlistValue::makeDate(trimmed(node.text().get()));
    }
    if (std::strcmp(name, "data") == 0) {
        return PlistValue::makeData(trimmed(node.text().get()));
    }
    return PlistValue();
}

// line is the caller's __LINE__, so the log names the check that failed. Returning None lets
// callers log and leave in a single statement.
PlistValue failLoad(int line, const std::string& source, const char* reason) {
    debugLog("%s: %d: %s: %s", "loadPlist", line, source.c_str(), reason);
    return PlistValue();
}

}  // namespace

PlistValue PlistValue::makeDict(Dict dict) {
    PlistValue v;
    v.type_ = Type::Dict;
    v.dict_ = std::move(dict);
    return v;
}

PlistValue PlistValue::makeArray(Array array) {
    PlistValue v;
    v.type_ = Type::Array;
    v.array_ = std::move(array);
    return v;
}

PlistValue PlistValue::makeText(Type type, std::string text) {
    PlistValue v;
    v.type_ = type;
    v.text_ = std::move(text);
    return v;
}

PlistValue PlistValue::makeString(std::string text) { return makeText(Type::String, std::move(text)); }

PlistValue PlistValue::makeInteger(int64_t value) {
    PlistValue v;
    v.type_ = Type::Integer;
    v.integer_ = value;
    return v;
}

PlistValue PlistValue::makeReal(double value) {
    PlistValue v;
    v.type_ = Type::Real;
    v.real_ = value;
    return v;
}

PlistValue PlistValue::makeBool(bool value) {
    PlistValue v;
    v.type_ = Type::Bool;
    v.bool_ = value;
    return v;
}

PlistValue PlistValue::makeDate(std::string text) { return makeText(Type::Date, std::move(text)); }

PlistValue PlistValue::makeData(std::string base64Text) { return makeText(Type::Data, std::move(base64Text)); }

const PlistValue::Dict& PlistValue::asDict() const {
    static const Dict empty;
    return type_ == Type::Dict ? dict_ : empty;
}

const PlistValue::Array& PlistValue::asArray() const {
    static const Array empty;
    return type_ == Type::Array ? array_ : empty;
}

std::string PlistValue::asString() const {
    switch (type_) {
    case Type::String:
    case Type::Date:
    case Type::Data:
        return text_;
    case Type::Integer:
        return std::to_string(integer_);
    case Type::Real: {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.17g", real_);
        return buffer;
    }
    case Type::Bool:
        return bool_ ? "true" : "false";
    default:
        return "";
    }
}

int64_t PlistValue::asInteger() const {
    switch (type_) {
    case Type::Integer:
        return integer_;
    case Type::Real:
        return truncateReal(real_);
    case Type::Bool:
        return bool_ ? 1 : 0;
    case Type::String: {
        const std::string text = trimmed(text_.c_str());
        int64_t value = 0;
        if (parseWholeInteger(text, value)) {
            return value;
        }
        double real = 0.0;
        return parseWholeReal(text, real) ? truncateReal(real) : 0;
    }
    default:
        return 0;
    }
}

double PlistValue::asReal() const {
    switch (type_) {
    case Type::Integer:
        return static_cast<double>(integer_);
    case Type::Real:
        return real_;
    case Type::Bool:
        return bool_ ? 1.0 : 0.0;
    case Type::String: {
        double value = 0.0;
        return parseWholeReal(trimmed(text_.c_str()), value) ? value : 0.0;
    }
    default:
        return 0.0;
    }
}

bool PlistValue::asBool() const {
    switch (type_) {
    case Type::Bool:
        return bool_;
    case Type::Integer:
        return integer_ != 0;
    case Type::Real:
        return real_ != 0.0;
    case Type::String: {
        const std::string text = trimmed(text_.c_str());
        if (text == "true" || text == "YES" || text == "yes") {
            return true;
        }
        return asReal() != 0.0;
    }
    default:
        return false;
    }
}

const PlistValue* PlistValue::find(const std::string& key) const {
    if (type_ != Type::Dict) {
        return nullptr;
    }
    auto it = dict_.find(key);
    return it == dict_.end() ? nullptr : &it->second;
}

// Unlike the operator of std::map, this never inserts a missing key.
const PlistValue& PlistValue::operator[](const std::string& key) const {
    const PlistValue* value = find(key);
    return value != nullptr ? *value : noneValue();
}

PlistValue::Dict& PlistValue::editDict() {
    if (type_ == Type::None) {
        type_ = Type::Dict;
    }
    return dict_;
}

PlistValue::Array& PlistValue::editArray() {
    if (type_ == Type::None) {
        type_ = Type::Array;
    }
    return array_;
}

PlistValue loadPlist(const std::string& path) {
    Bytes data;
    std::string reason = "cannot be read: no path";
    if (path.empty() || !readFileBytes(path, FileKind::PropertyList, data, reason)) {
        return failLoad(__LINE__, path, ("the file " + reason).c_str());
    }
    return loadPlist(data, path);
}

PlistValue loadPlist(const Bytes& data, const std::string& sourceName) {
    if (data.empty()) {
        return failLoad(__LINE__, sourceName, "empty file");
    }
    static const char kBinaryMagic[] = "bplist";
    // The size is tested first so that memcmp stays inside a short buffer. Catching the binary
    // form before the parser runs gives a clearer reason than "not XML".
    if (data.size() >= 6 && std::memcmp(data.data(), kBinaryMagic, 6) == 0) {
        return failLoad(__LINE__, sourceName, "binary plist is not supported");
    }
    pugi::xml_document doc;
    // The extra flag keeps text made only of spaces when it is the sole content of an element, so
    // a string holding a single space does not read as empty.
    const pugi::xml_parse_result parsed = doc.load_buffer(
        data.data(), data.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        debugLog("%s: %d: %s: not XML (%s at offset %lld)", "loadPlist", __LINE__, sourceName.c_str(),
                 parsed.description(), static_cast<long long>(parsed.offset));
        return PlistValue();
    }
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "plist") != 0) {
        return failLoad(__LINE__, sourceName, "root element is not <plist>");
    }
    // Takes the first element under the root; later ones are ignored.
    const pugi::xml_node top = root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (!top) {
        return failLoad(__LINE__, sourceName, "<plist> holds no value");
    }
    bool tooDeep = false;
    PlistValue value = buildValue(top, 0, tooDeep);
    // Has to come before the None test, because a tree that is too deep also returns None and
    // would be logged with the wrong reason.
    if (tooDeep) {
        return failLoad(__LINE__, sourceName, "nested too deeply");
    }
    if (value.isNone()) {
        return failLoad(__LINE__, sourceName, "unknown value type at the top");
    }
    return value;
}

}  // namespace eng
