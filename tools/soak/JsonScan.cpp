#include "tools/soak/JsonScan.h"

#include <cstdlib>

namespace soak {
namespace {

// Index just past the string that starts at the quote at `i`.
size_t skipString(const std::string& text, size_t i) {
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

std::string unescape(const std::string& quoted) {
    std::string out;
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        char c = quoted[i];
        if (c != '\\' || i + 2 >= quoted.size()) {
            out += c;
            continue;
        }
        c = quoted[++i];
        switch (c) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                const unsigned long code = std::strtoul(quoted.substr(i + 1, 4).c_str(), nullptr, 16);
                i += 4;
                // Control bytes are what the store's texts escape this way.
                if (code < 0x80) out += static_cast<char>(code);
                break;
            }
            default: out += c; break;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> rawField(const std::string& object, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    // Keys sit right after '{' or ','; skip strings so a value cannot match.
    for (size_t i = 0; i < object.size();) {
        if (object[i] == '"') {
            if (object.compare(i, key.size(), key) == 0 && i > 0 && (object[i - 1] == '{' || object[i - 1] == ',')) {
                size_t start = i + key.size();
                size_t end = start;
                if (end < object.size() && object[end] == '"') {
                    end = skipString(object, end);
                } else {
                    int depth = 0;
                    for (; end < object.size(); ++end) {
                        const char c = object[end];
                        if (c == '[' || c == '{') ++depth;
                        if (c == ']' || c == '}') {
                            if (depth == 0) break;
                            --depth;
                        }
                        if (c == ',' && depth == 0) break;
                    }
                }
                return object.substr(start, end - start);
            }
            i = skipString(object, i);
        } else {
            ++i;
        }
    }
    return std::nullopt;
}

std::optional<long long> intField(const std::string& object, const std::string& name) {
    const std::optional<std::string> raw = rawField(object, name);
    if (!raw || raw->empty() || raw->front() == '"' || *raw == "null") return std::nullopt;
    char* end = nullptr;
    const long long v = std::strtoll(raw->c_str(), &end, 10);
    if (end == raw->c_str()) return std::nullopt;
    return v;
}

std::optional<bool> boolField(const std::string& object, const std::string& name) {
    const std::optional<std::string> raw = rawField(object, name);
    if (!raw || (*raw != "true" && *raw != "false")) return std::nullopt;
    return *raw == "true";
}

std::optional<std::string> stringField(const std::string& object, const std::string& name) {
    const std::optional<std::string> raw = rawField(object, name);
    if (!raw || raw->size() < 2 || raw->front() != '"') return std::nullopt;
    return unescape(*raw);
}

std::vector<std::string> splitObjects(const std::string& array) {
    std::vector<std::string> objects;
    size_t start = std::string::npos;
    int depth = 0;
    for (size_t i = 0; i < array.size(); ++i) {
        const char c = array[i];
        if (c == '"') {
            i = skipString(array, i) - 1;
        } else if (c == '{') {
            if (depth++ == 0) start = i;
        } else if (c == '}' && depth > 0) {
            if (--depth == 0) objects.push_back(array.substr(start, i - start + 1));
        }
    }
    return objects;
}

}  // namespace soak
