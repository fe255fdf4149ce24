#include "tools/solver/DumpLine.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace solver {

namespace {

// Just enough JSON for a dump line: objects, arrays, numbers, strings,
// true, false and null.
struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    double number = 0;
    bool boolean = false;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> fields;
};

class Reader {
public:
    explicit Reader(const std::string& s) : m_s(s) {}

    bool document(Json& out) {
        if (!value(out, 0)) return false;
        space();
        return m_i == m_s.size();
    }

private:
    static constexpr int kMaxDepth = 16;

    void space() {
        while (m_i < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_i]))) ++m_i;
    }
    bool eat(char c) {
        space();
        if (m_i < m_s.size() && m_s[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    bool word(const char* w) {
        const std::string ws(w);
        if (m_s.compare(m_i, ws.size(), ws) != 0) return false;
        m_i += ws.size();
        return true;
    }
    bool string(std::string& out) {
        if (!eat('"')) return false;
        while (m_i < m_s.size() && m_s[m_i] != '"') {
            if (m_s[m_i] == '\\') {
                if (++m_i >= m_s.size()) return false;
                if (m_s[m_i] == 'u') {  // kept as written: no field the solver reads needs it
                    out += "\\u";
                    ++m_i;
                    continue;
                }
            }
            out += m_s[m_i++];
        }
        return eat('"');
    }
    bool value(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        space();
        if (m_i >= m_s.size()) return false;
        const char c = m_s[m_i];
        if (c == '{') {
            out.kind = Json::Kind::Object;
            ++m_i;
            if (eat('}')) return true;
            do {
                std::string key;
                Json v;
                if (!string(key) || !eat(':') || !value(v, depth + 1)) return false;
                out.fields[key] = std::move(v);
            } while (eat(','));
            return eat('}');
        }
        if (c == '[') {
            out.kind = Json::Kind::Array;
            ++m_i;
            if (eat(']')) return true;
            do {
                Json v;
                if (!value(v, depth + 1)) return false;
                out.items.push_back(std::move(v));
            } while (eat(','));
            return eat(']');
        }
        if (c == '"') {
            out.kind = Json::Kind::String;
            return string(out.text);
        }
        if (word("true") || word("false")) {
            out.kind = Json::Kind::Bool;
            out.boolean = m_s[m_i - 4] == 't';  // "true" ends 't', 'r', 'u', 'e'; "false" has 'a' there
            return true;
        }
        if (word("null")) return true;
        const char* begin = m_s.c_str() + m_i;
        char* end = nullptr;
        out.number = std::strtod(begin, &end);
        if (end == begin) return false;
        out.kind = Json::Kind::Number;
        m_i += static_cast<size_t>(end - begin);
        return true;
    }

    const std::string& m_s;
    size_t m_i = 0;
};

bool isInt(const Json& j) {
    return j.kind == Json::Kind::Number && j.number == static_cast<double>(static_cast<long>(j.number)) &&
           j.number > -1e6 && j.number < 1e6;
}

bool cellOf(const Json& j, PosEx& out) {
    if (j.kind != Json::Kind::Array || j.items.size() < 2 || !isInt(j.items[0]) || !isInt(j.items[1])) return false;
    out = PosEx(static_cast<int32_t>(j.items[0].number), static_cast<int32_t>(j.items[1].number));
    return true;
}

}  // namespace

bool parseDumpLine(const std::string& line, DumpBoard& out, std::string& error) {
    out = DumpBoard{};
    Json doc;
    if (!Reader(line).document(doc) || doc.kind != Json::Kind::Object) {
        error = "not a dump line (one JSON object)";
        return false;
    }
    auto field = [&doc](const char* name) -> const Json* {
        const auto it = doc.fields.find(name);
        return it == doc.fields.end() ? nullptr : &it->second;
    };
    for (const char* name : {"stgNo", "stgType", "hero", "dir", "objects", "held"}) {
        if (field(name) == nullptr) {
            error = std::string("not a gameplay dump: no \"") + name + "\"";
            return false;
        }
    }
    const Json* scene = field("scene");
    if (scene != nullptr && (scene->kind != Json::Kind::String || scene->text.compare(0, 9, "SceneGame") != 0)) {
        error = "not a gameplay dump: the scene is " + (scene->kind == Json::Kind::String ? scene->text : "?");
        return false;
    }
    if (!isInt(*field("stgType")) || field("stgType")->number != 1) {
        error = "not a normal stage (stgType is not 1)";
        return false;
    }
    if (!isInt(*field("stgNo")) || !isInt(*field("dir"))) {
        error = "\"stgNo\" and \"dir\" must be whole numbers";
        return false;
    }
    out.lStage = static_cast<int>(field("stgNo")->number);
    out.state.lDir = static_cast<int32_t>(field("dir")->number);
    if (out.state.lDir < 1 || out.state.lDir > 4) {
        error = "\"dir\" must be 1 to 4";
        return false;
    }
    if (!cellOf(*field("hero"), out.state.posYB)) {
        error = "\"hero\" must be [x, y]";
        return false;
    }
    const Json* status = field("status");
    if (status != nullptr) {
        if (!isInt(*status)) {
            error = "\"status\" must be a whole number";
            return false;
        }
        out.lStatus = static_cast<int>(status->number);
    }
    const Json& objects = *field("objects");
    if (objects.kind != Json::Kind::Array) {
        error = "\"objects\" must be a list";
        return false;
    }
    for (const Json& o : objects.items) {
        PosEx p;
        if (!cellOf(o, p) || o.items.size() < 3 || !isInt(o.items[2])) {
            error = "each object must be [x, y, kind, ...]";
            return false;
        }
        ObjectEx obj;
        obj.pos = p;
        obj.lKind = static_cast<int32_t>(o.items[2].number);
        if (obj.lKind != kObjectKindRock && obj.lKind != kObjectKindRubble) {
            error = "an object of kind " + std::to_string(obj.lKind) + " is no rock or rubble";
            return false;
        }
        if (out.state.mapObject.count(p) != 0) {
            error = "two objects on one cell";
            return false;
        }
        out.state.mapObject[p] = obj;
    }
    const Json& held = *field("held");
    if (held.kind != Json::Kind::Null) {
        PosEx p;
        if (!cellOf(held, p)) {
            error = "\"held\" must be [x, y] or null";
            return false;
        }
        if (out.state.mapObject.count(p) == 0) {
            error = "\"held\" names a cell without an object";
            return false;
        }
        out.state.posCatch = p;
    }
    return true;
}

}  // namespace solver
