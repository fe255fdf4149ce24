#include "desktop/driver/ScriptRunner.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

#include "app/GameApp.h"
#include "desktop/driver/Json.h"
#include "desktop/driver/StateDump.h"
#include "desktop/host/GameHost.h"
#include "engine/store/UserDefaults.h"
#include "stages/SceneStgJs.h"
#include "stages/StageCatalogue.h"
#include "store/SaveSlots.h"

namespace {

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parseInteger(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    out = v;
    return true;
}

bool isDateText(const std::string& text) {
    if (text.size() != 14) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

ScriptRunner::ScriptRunner(GameHost& host, std::ostream& out, ShotFunction shot)
    : host_(host), out_(out), shot_(std::move(shot)) {}

bool ScriptRunner::fail(int line, const std::string& message) {
    error_ = {line, message};
    return false;
}

bool ScriptRunner::run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!runLine(line, number)) return false;
        // `quit`, or the game closed itself (the back key's command).
        if (quit_ || host_.quitRequested()) break;
    }
    return true;
}

bool ScriptRunner::runLine(const std::string& line, int n) {
    const std::vector<std::string> w = splitWords(line);
    if (w.empty() || w[0][0] == '#') return true;
    const std::string& cmd = w[0];
    auto expect = [&](size_t args) {
        if (w.size() - 1 == args) return true;
        return fail(n, cmd + ": expects " + std::to_string(args) + " argument" + (args == 1 ? "" : "s"));
    };
    auto number = [&](size_t i, double& v) {
        return parseNumber(w[i], v) || fail(n, cmd + ": \"" + w[i] + "\" is not a number");
    };
    auto integer = [&](size_t i, long long& v) {
        return parseInteger(w[i], v) || fail(n, cmd + ": \"" + w[i] + "\" is not a whole number");
    };

    if (cmd == "wait") {
        double s = 0;
        if (!expect(1) || !number(1, s)) return false;
        if (s < 0) return fail(n, "wait: the time cannot be negative");
        host_.advanceSeconds(s);
    } else if (cmd == "live") {
        double s = 0;
        if (!expect(1) || !number(1, s)) return false;
        if (s < 0) return fail(n, "live: the time cannot be negative");
        if (live_) {
            live_(s);
        } else {
            host_.advanceSeconds(s);
        }
    } else if (cmd == "frames") {
        long long count = 0;
        if (!expect(1) || !integer(1, count)) return false;
        if (count < 0) return fail(n, "frames: the count cannot be negative");
        host_.advanceFrames(static_cast<int>(count));
    } else if (cmd == "tap") {
        double x = 0, y = 0;
        if (!expect(2) || !number(1, x) || !number(2, y)) return false;
        host_.tap(static_cast<float>(x), static_cast<float>(y));
    } else if (cmd == "down" || cmd == "move" || cmd == "up") {
        long long id = 0;
        double x = 0, y = 0;
        if (!expect(3) || !integer(1, id) || !number(2, x) || !number(3, y)) return false;
        const int touch = static_cast<int>(id);
        if (cmd == "down") host_.touchDown(touch, static_cast<float>(x), static_cast<float>(y));
        if (cmd == "move") host_.touchMove(touch, static_cast<float>(x), static_cast<float>(y));
        if (cmd == "up") host_.touchUp(touch, static_cast<float>(x), static_cast<float>(y));
    } else if (cmd == "key") {
        if (!expect(1)) return false;
        long long code = 0;
        if (w[1] == "back") {
            code = static_cast<int>(eng::KeyCode::Back);
        } else if (w[1] == "menu") {
            code = static_cast<int>(eng::KeyCode::Menu);
        } else if (!parseInteger(w[1], code)) {
            return fail(n, "key: expects back, menu or a key code, not \"" + w[1] + "\"");
        }
        host_.keyRelease(static_cast<eng::KeyCode>(code));
    } else if (cmd == "background") {
        if (!expect(0)) return false;
        host_.enterBackground();
    } else if (cmd == "foreground") {
        if (!expect(0)) return false;
        host_.enterForeground();
    } else if (cmd == "date") {
        if (!expect(1)) return false;
        if (!isDateText(w[1])) return fail(n, "date: expects 14 digits YYYYMMDDhhmmss");
        host_.setDate(w[1]);
    } else if (cmd == "seed") {
        long long seed = 0;
        if (!expect(1) || !integer(1, seed)) return false;
        host_.reseed(static_cast<unsigned>(seed));
    } else if (cmd == "slot") {
        long long k = 0;
        if (!expect(1) || !integer(1, k)) return false;
        if (k < 0 || k >= kSavSlotCount) return fail(n, "slot: expects 0 to 4");
        savChoose(static_cast<int>(k));
    } else if (cmd == "stage") {
        long long stage = 0;
        if (!expect(1) || !integer(1, stage)) return false;
        // A number past the catalogue takes the game's own way into the ending.
        if (stage < std::numeric_limits<int>::min() || stage > std::numeric_limits<int>::max()) {
            return fail(n, "stage: \"" + w[1] + "\" is out of range");
        }
        host_.app().m_stgType = 1;
        changeSceneGame(static_cast<int>(stage));
    } else if (cmd == "jsstage") {
        long long index = 0;
        if (!expect(1) || !integer(1, index)) return false;
        // Bought or not: the stage starts as the list starts a bought one.
        const bool inRange = index >= 0 && index <= std::numeric_limits<int>::max();
        if (!startCardStageOfGroup(inRange ? static_cast<int>(index) : -1)) {
            const size_t count = host_.app().m_jsList.size();
            return fail(n, "jsstage: the current group has " + std::to_string(count) + " card stages, not \"" + w[1] +
                               "\"");
        }
    } else if (cmd == "dump") {
        if (!expect(0)) return false;
        out_ << dumpStateJson(host_) << '\n';
    } else if (cmd == "tree") {
        if (!expect(0)) return false;
        out_ << dumpTreeJson() << '\n';
    } else if (cmd == "store") {
        if (!expect(1)) return false;
        JsonWriter json;
        json.beginObject().key("key").value(w[1]);
        json.key("value").value(host_.userDefaults().getStringForKey(w[1])).endObject();
        out_ << json.str() << '\n';
    } else if (cmd == "shot") {
        if (!expect(1)) return false;
        std::string reason = "screenshots are not available";
        if (!shot_ || !shot_(w[1], reason)) return fail(n, "shot: " + reason);
    } else if (cmd == "quit") {
        if (!expect(0)) return false;
        quit_ = true;
    } else {
        return fail(n, "unknown command \"" + cmd + "\"");
    }
    out_.flush();
    return true;
}
