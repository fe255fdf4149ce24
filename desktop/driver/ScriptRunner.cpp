#include "desktop/driver/ScriptRunner.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

#include "desktop/driver/DateText.h"
#include "desktop/driver/Json.h"
#include "desktop/driver/StateDump.h"
#include "desktop/driver/VirtualController.h"
#include "desktop/play/DesktopPlay.h"
#include "engine/store/UserDefaults.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/HintSession.h"
#include "gameplay/SceneGame.h"
#include "gameplay/StageCatalogue.h"
#include "host/GameHost.h"
#include "screens/SceneStgJs.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"

namespace {

// The most one `wait`, `live` or `frames` line advances: a day of game time.
constexpr double kMaxSeconds = 24.0 * 60 * 60;
constexpr long long kMaxFrames = 24LL * 60 * 60 * 60;
// Touch ids a script may use: the engine's own touches (a focus press, a
// scroll view's forwarded touch) take ids from 2^18 up.
constexpr long long kMaxTouchId = std::min(eng::FocusNavigator::kTouchId, eng::ScrollView::kForwardedTouchBase) - 1LL;
// The engine's key codes fit in a byte.
constexpr long long kMaxKeyCode = 255;
// `stage` takes the catalogue's numbers and the one after the last stage,
// the number that clearing the last stage leads to: the ending.
constexpr long long kEndingStage = kStageCount + 1;

// Any run of blanks separates words and there is no quoting, so one argument cannot contain a
// space: a path with a space in it counts as two.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Accepts the text only when all of it is a finite number: 12x stops early, 1e999 sets errno, and
// nan and inf are caught by isfinite. errno is cleared first because strtod sets it on failure but
// does not reset it on success. On refusal `out` keeps its old value.
bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Base 10 throughout, so 010 is ten and 0x10 is refused; 1.5 is refused too because reading stops
// at the point.
bool parseInteger(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    out = v;
    return true;
}

// The words from i on, joined by single spaces ("Left Shift").
std::string wordsFrom(const std::vector<std::string>& words, size_t i) {
    std::string text;
    for (; i < words.size(); ++i) text += (text.empty() ? "" : " ") + words[i];
    return text;
}

// The modifier bit a key holds while it is down.
Uint16 modifierOf(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_LSHIFT: return KMOD_LSHIFT;
        case SDL_SCANCODE_RSHIFT: return KMOD_RSHIFT;
        case SDL_SCANCODE_LCTRL: return KMOD_LCTRL;
        case SDL_SCANCODE_RCTRL: return KMOD_RCTRL;
        case SDL_SCANCODE_LALT: return KMOD_LALT;
        case SDL_SCANCODE_RALT: return KMOD_RALT;
        default: return KMOD_NONE;
    }
}

}  // namespace

// Keeps references to the host and the stream, so both must outlive the runner. `shot` may be
// empty; the command of that name then fails.
ScriptRunner::ScriptRunner(GameHost& host, std::ostream& out, ShotFunction shot)
    : host_(host), out_(out), shot_(std::move(shot)) {}

ScriptRunner::~ScriptRunner() = default;

DesktopPlay& ScriptRunner::play() {
    if (play_) return *play_;
    if (!ownPlay_) ownPlay_ = std::make_unique<DesktopPlay>(host_, nullptr, false);
    return *ownPlay_;
}

void ScriptRunner::sendKey(Uint32 type, SDL_Scancode scancode) {
    const Uint16 mod = modifierOf(scancode);
    if (type == SDL_KEYDOWN) mods_ = static_cast<Uint16>(mods_ | mod);
    if (type == SDL_KEYUP) mods_ = static_cast<Uint16>(mods_ & ~mod);
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mods_;
    play().handleEvent(event);
}

bool ScriptRunner::runKeyCommand(const std::string& cmd, const std::string& name, int n) {
    if (name.empty()) return fail(n, cmd + ": expects a key name");
    const std::optional<SDL_Scancode> scancode = scancodeFromName(name);
    if (!scancode) return fail(n, cmd + ": unknown key \"" + name + "\"");
    if (cmd != "keyup") sendKey(SDL_KEYDOWN, *scancode);
    if (cmd == "press") host_.advanceFrame();
    if (cmd != "keydown") sendKey(SDL_KEYUP, *scancode);
    return true;
}

bool ScriptRunner::runHint(int n) {
    SceneGame* game = host_.app().m_pSceneGame;
    if (!game || game->m_lStatus != kStatusPlaying) return fail(n, "hint: no stage is in play");
    game->askHint();
    if (!game->getHint()) return fail(n, "hint: this stage has no hint");
    // A step under way ends first: the hint is for the board it leaves.
    constexpr int kMaxFrames = 600;
    for (int i = 0; i < kMaxFrames && game->getHint()->shown() == HintSession::Shown::Thinking; ++i) {
        game->waitForHint();
        if (game->getHint()->shown() == HintSession::Shown::Thinking) host_.advanceFrame();
        if (host_.app().m_pSceneGame != game) return fail(n, "hint: the stage ended before the answer");
    }
    const std::string line = hintLineJson(*game);
    if (line.empty()) return fail(n, "hint: no answer");
    out_ << line << '\n';
    return true;
}

// The result is always false, so a check can record the error and leave in one `return fail(...)`.
bool ScriptRunner::fail(int line, const std::string& message) {
    error_ = {line, message};
    return false;
}

bool ScriptRunner::run(std::istream& script) {
    return run([&script](std::string& line) { return static_cast<bool>(std::getline(script, line)); });
}

bool ScriptRunner::run(const std::function<bool(std::string& line)>& nextLine) {
    std::string line;
    int number = 0;
    while (nextLine(line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!runLine(line, number)) return false;
        // `quit`, or the game is closing (close, the quit question, a signal).
        if (quit_ || host_.followQuitSignal() || host_.quitRequested()) break;
    }
    // A signal can also end the wait for the next line.
    host_.followQuitSignal();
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
    auto outOfRange = [&](size_t i, const std::string& lo, const std::string& hi) {
        return fail(n, cmd + ": \"" + w[i] + "\" is out of range (" + lo + " to " + hi + ")");
    };
    auto integerIn = [&](size_t i, long long lo, long long hi, long long& v) {
        if (!integer(i, v)) return false;
        return (v >= lo && v <= hi) || outOfRange(i, std::to_string(lo), std::to_string(hi));
    };
    auto seconds = [&](size_t i, double& v) {
        if (!number(i, v)) return false;
        return (v >= 0 && v <= kMaxSeconds) || outOfRange(i, "0", std::to_string(std::lround(kMaxSeconds)));
    };
    // A design coordinate, or wheel notches: anything a float holds.
    auto point = [&](size_t i, float& v) {
        double d = 0;
        if (!number(i, d)) return false;
        if (std::fabs(d) > FLT_MAX) return outOfRange(i, "-3.4e38", "3.4e38");
        v = static_cast<float>(d);
        return true;
    };

    if (cmd == "wait") {
        double s = 0;
        if (!expect(1) || !seconds(1, s)) return false;
        host_.advanceSeconds(s);
    } else if (cmd == "live") {
        double s = 0;
        if (!expect(1) || !seconds(1, s)) return false;
        if (live_) {
            live_(s);
        } else {
            host_.advanceSeconds(s);
        }
    } else if (cmd == "frames") {
        long long count = 0;
        if (!expect(1) || !integerIn(1, 0, kMaxFrames, count)) return false;
        host_.advanceFrames(static_cast<int>(count));
    } else if (cmd == "tap") {
        float x = 0, y = 0;
        if (!expect(2) || !point(1, x) || !point(2, y)) return false;
        host_.tap(x, y);
    } else if (cmd == "down" || cmd == "move" || cmd == "up") {
        long long id = 0;
        float x = 0, y = 0;
        if (!expect(3) || !integerIn(1, 0, kMaxTouchId, id) || !point(2, x) || !point(3, y)) return false;
        const int touch = static_cast<int>(id);
        if (cmd == "down") host_.touchDown(touch, x, y);
        if (cmd == "move") host_.touchMove(touch, x, y);
        if (cmd == "up") host_.touchUp(touch, x, y);
    } else if (cmd == "key") {
        if (!expect(1)) return false;
        long long code = 0;
        if (w[1] == "back") {
            code = static_cast<int>(eng::KeyCode::Back);
        } else if (w[1] == "menu") {
            code = static_cast<int>(eng::KeyCode::Menu);
        } else if (!parseInteger(w[1], code)) {
            return fail(n, "key: expects back, menu or a key code, not \"" + w[1] + "\"");
        } else if (code < 0 || code > kMaxKeyCode) {
            return outOfRange(1, "0", std::to_string(kMaxKeyCode));
        }
        host_.keyRelease(static_cast<eng::KeyCode>(code));
    } else if (cmd == "press" || cmd == "keydown" || cmd == "keyup") {
        if (!runKeyCommand(cmd, wordsFrom(w, 1), n)) return false;
    } else if (cmd == "button") {
        if (!expect(2)) return false;
        const std::optional<SDL_GameControllerButton> button = controllerButtonFromName(w[1]);
        if (!button) return fail(n, "button: unknown button \"" + w[1] + "\"");
        if (w[2] != "down" && w[2] != "up") return fail(n, "button: expects down or up, not \"" + w[2] + "\"");
        if (!controller_) {
            controller_ = std::make_unique<VirtualController>([this](const SDL_Event& e) { play().handleEvent(e); });
        }
        controller_->setButton(*button, w[2] == "down");
    } else if (cmd == "hover") {
        float x = 0, y = 0;
        if (!expect(2) || !point(1, x) || !point(2, y)) return false;
        const eng::Vec2 at(x, y);
        play().input().hover(&at);
    } else if (cmd == "wheel") {
        float dy = 0;
        if (!expect(1) || !point(1, dy)) return false;
        play().input().wheel(dy);
    } else if (cmd == "close") {
        if (!expect(0)) return false;
        host_.quitWithSave();
    } else if (cmd == "background") {
        if (!expect(0)) return false;
        host_.enterBackground();
    } else if (cmd == "foreground") {
        if (!expect(0)) return false;
        host_.enterForeground();
    } else if (cmd == "date") {
        if (!expect(1)) return false;
        if (!isRealDateTime(w[1])) {
            return fail(n, "date: expects 14 digits YYYYMMDDhhmmss naming a real moment, not \"" + w[1] + "\"");
        }
        host_.setDate(w[1]);
    } else if (cmd == "seed") {
        long long seed = 0;
        if (!expect(1) || !integerIn(1, 0, std::numeric_limits<unsigned>::max(), seed)) return false;
        host_.reseed(static_cast<unsigned>(seed));
    } else if (cmd == "slot") {
        long long k = 0;
        if (!expect(1) || !integer(1, k)) return false;
        if (k < 0 || k >= kSavSlotCount) return fail(n, "slot: expects 0 to 4");
        savChoose(static_cast<int>(k));
    } else if (cmd == "stage") {
        long long stage = 0;
        if (!expect(1) || !integerIn(1, 1, kEndingStage, stage)) return false;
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
    } else if (cmd == "hint") {
        if (!expect(0)) return false;
        if (!runHint(n)) return false;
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
