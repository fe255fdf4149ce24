#include "desktop/Options.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "desktop/driver/DateText.h"

namespace {

bool isDigits(const std::string& s, size_t count) {
    if (s.size() != count) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Digits only (strtoul alone would take "-1" as its largest value), within
// what every random source is seeded with.
bool parseSeed(const std::string& text, unsigned& seed) {
    if (text.empty() || text.size() > 10 || !isDigits(text, text.size())) return false;
    const unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    if (v > std::numeric_limits<unsigned>::max()) return false;
    seed = static_cast<unsigned>(v);
    return true;
}

}  // namespace

const char* helpText() {
    return "Peta's Relay: carry the rocks onto their pedestals.\n"
           "\n"
           "usage: peta-relay [options]\n"
           "  --headless            no window and no sound device\n"
           "  --script FILE|-       run driver commands from FILE or standard input (headless), then exit\n"
           "  --window              show the window while a script runs\n"
           "  --data-dir DIR        keep saves in DIR (default $XDG_DATA_HOME/peta-relay)\n"
           "  --lang ja|en          the device language the game sees\n"
           "  --date YYYYMMDDhhmmss the local date and time the game sees (stands still)\n"
           "  --seed N              seed every random source, for repeatable runs\n"
           "  --log FILE            write the log to FILE (default: standard error; in a window run\n"
           "                        $XDG_STATE_HOME/peta-relay/peta-relay.log; warnings on standard error too)\n"
           "  --verbose             a window run shows every log line on standard error too\n"
           "  --resources DIR       load the game's files from DIR\n"
           "  --fullscreen          start in fullscreen (F11 or Alt+Enter toggles)\n"
           "  --integer-scale       whole-number scale for crisp pixels (F10 toggles, remembered)\n"
           "  --gallery             show the art gallery instead of the game (for artists)\n"
           "  --play-map FILE.tmx   play a map made in the Tiled editor as a stage; nothing is saved\n"
           "  --help, --version     show this text, or the version\n"
           "\n"
           "Keys in a stage: Q W E / A S D the pad, or the arrows (Shift+Left/Right: back turns);\n"
           "  Space or Enter catch; Escape or P pause; hold Tab to preview a move; H a hint.\n"
           "  Controller: d-pad or stick, shoulders back turns, A catch, Start pause, Y hint,\n"
           "  B back. Elsewhere: Escape or Backspace is the back key, F1 the menu key.\n";
}

bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--window") {
            window = true;
        } else if (arg == "--script") {
            if (!value(o.script)) return false;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return false;
            if (o.dataDir.empty()) {
                // Read as "the default", it would play on the player's own saves.
                error = "--data-dir needs a folder";
                return false;
            }
        } else if (arg == "--lang") {
            if (!value(o.lang)) return false;
            if (o.lang != "ja" && o.lang != "en") {
                error = "--lang takes ja or en";
                return false;
            }
        } else if (arg == "--date") {
            if (!value(o.date)) return false;
            if (!isRealDateTime(o.date)) {
                error = "--date takes a real date and time as 14 digits YYYYMMDDhhmmss, not " + o.date;
                return false;
            }
        } else if (arg == "--seed") {
            std::string text;
            if (!value(text)) return false;
            unsigned seed = 0;
            if (!parseSeed(text, seed)) {
                error = "--seed takes a whole number from 0 to " + std::to_string(std::numeric_limits<unsigned>::max());
                return false;
            }
            o.seeded = true;
            o.seed = seed;
        } else if (arg == "--log") {
            if (!value(o.logFile)) return false;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--resources") {
            if (!value(o.resourcesDir)) return false;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--integer-scale") {
            o.integerScale = true;
        } else if (arg == "--gallery") {
            o.gallery = true;
        } else if (arg == "--play-map") {
            if (!value(o.playMap)) return false;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else {
            error = "unknown option " + arg + " (see --help)";
            return false;
        }
    }
    if (!o.script.empty() && !window) o.headless = true;
    return true;
}
