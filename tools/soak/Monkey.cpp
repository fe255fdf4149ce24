#include "tools/soak/Monkey.h"

#include <cstdio>

#include "tools/soak/JsonScan.h"

namespace soak {
namespace {

constexpr float kDesignW = 640.0f;
constexpr float kDesignH = 960.0f;

std::string point(const char* command, float x, float y) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %.0f %.0f", command, x, y);
    return text;
}

std::string touch(const char* command, int id, float x, float y) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %d %.0f %.0f", command, id, x, y);
    return text;
}

}  // namespace

std::vector<TouchTarget> touchTargets(const std::string& tree) {
    std::vector<TouchTarget> targets;
    for (const std::string& node : splitObjects(tree)) {
        if (!boolField(node, "touch").value_or(false)) continue;
        const auto x = rawField(node, "x");
        const auto y = rawField(node, "y");
        const auto w = rawField(node, "w");
        const auto h = rawField(node, "h");
        if (!x || !y || !w || !h) continue;
        TouchTarget t;
        t.w = std::strtof(w->c_str(), nullptr);
        t.h = std::strtof(h->c_str(), nullptr);
        t.x = std::strtof(x->c_str(), nullptr) + t.w / 2;
        t.y = std::strtof(y->c_str(), nullptr) + t.h / 2;
        targets.push_back(t);
    }
    return targets;
}

void Monkey::tapPoint(float& x, float& y) {
    // Three taps in four go to something that a tap would reach.
    if (!m_targets.empty() && pick(0, 3) != 0) {
        const TouchTarget& t = m_targets[static_cast<size_t>(pick(0, static_cast<int>(m_targets.size()) - 1))];
        x = t.x + uniform(-0.4f, 0.4f) * t.w;
        y = t.y + uniform(-0.4f, 0.4f) * t.h;
        return;
    }
    x = uniform(0, kDesignW);
    y = uniform(0, kDesignH);
}

std::string Monkey::randomDate() {
    char text[32];
    std::snprintf(text, sizeof text, "date %04d%02d%02d%02d%02d%02d", pick(2015, 2030), pick(1, 12), pick(1, 28),
                  pick(0, 23), pick(0, 59), pick(0, 59));
    return text;
}

std::vector<std::string> Monkey::nextMove(bool& changesScene) {
    changesScene = false;
    std::vector<std::string> move;
    const int roll = pick(0, 99);
    float x = 0;
    float y = 0;
    if (roll < 45) {
        tapPoint(x, y);
        move.push_back(point("tap", x, y));
        if (pick(0, 2) == 0) move.push_back("frames " + std::to_string(pick(1, 40)));
    } else if (roll < 55) {
        // A drag, fast or slow, mostly up and down.
        tapPoint(x, y);
        const float dx = uniform(-40, 40);
        const float dy = uniform(-500, 500);
        const int steps = pick(2, 10);
        move.push_back(touch("down", 0, x, y));
        for (int i = 1; i <= steps; ++i) {
            move.push_back(touch("move", 0, x + dx * i / steps, y + dy * i / steps));
            if (pick(0, 1) == 0) move.push_back("frames 1");
        }
        move.push_back(touch("up", 0, x + dx, y + dy));
    } else if (roll < 61) {
        // Two or three fingers, lifted in any order.
        const int fingers = pick(2, 3);
        std::vector<std::pair<float, float>> at;
        for (int id = 0; id < fingers; ++id) {
            tapPoint(x, y);
            at.emplace_back(x, y);
            move.push_back(touch("down", id, x, y));
            move.push_back("frames " + std::to_string(pick(0, 10)));
        }
        for (int id = 0; id < fingers; ++id) {
            if (pick(0, 1) == 0) move.push_back(touch("move", id, at[id].first + uniform(-20, 20), at[id].second));
        }
        const int first = pick(0, fingers - 1);
        for (int k = 0; k < fingers; ++k) {
            const int id = (first + k) % fingers;
            move.push_back(touch("up", id, at[id].first, at[id].second));
        }
    } else if (roll < 78) {
        move.push_back(pick(0, 1) == 0 ? "frames " + std::to_string(pick(1, 60))
                                       : "wait " + std::to_string(pick(1, 40) / 10.0).substr(0, 3));
    } else if (roll < 79) {
        // Rare: on most screens the back key closes the game.
        move.push_back("key back");
    } else if (roll < 83) {
        move.push_back("key menu");
    } else if (roll < 86) {
        move.push_back("background");
        move.push_back("frames " + std::to_string(pick(0, 5)));
        move.push_back("foreground");
    } else if (roll < 88) {
        move.push_back(randomDate());
    } else if (roll < 91) {
        move.push_back("slot " + std::to_string(pick(0, 4)));
        changesScene = true;
    } else if (roll < 96) {
        move.push_back("stage " + std::to_string(pick(1, 15)));
        move.push_back("wait 1");
        changesScene = true;
    } else {
        move.push_back("jsstage " + std::to_string(pick(0, 5)));
        move.push_back("wait 1");
        changesScene = true;
    }
    return move;
}

}  // namespace soak
