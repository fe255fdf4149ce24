#include "tools/soak/Invariants.h"

#include <cstdlib>
#include <sstream>

#include "tools/soak/JsonScan.h"

namespace soak {
namespace {

// The value of key in a slot store's "key TAB value LF" text, or "".
std::string storedValue(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, key.size() + 1, key + "\t") == 0) return line.substr(key.size() + 1);
    }
    return "";
}

int countBought(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos && tab >= 3 && line.compare(tab - 3, 3, ":UL") == 0 &&
            line.substr(tab + 1) == "1") {
            ++n;
        }
    }
    return n;
}

}  // namespace

std::string Invariants::checkDump(const std::string& dump) {
    const std::string scene = stringField(dump, "scene").value_or("");
    // During a fade the status may still be the outgoing scene's; what comes
    // after it is a new scene.
    const bool fading = boolField(dump, "fading").value_or(false);
    if (fading || scene != m_scene) m_status.reset();
    m_scene = scene;

    if (const std::optional<long long> lives = intField(dump, "lives")) {
        if (*lives < 0 || *lives > 5) return "lives " + std::to_string(*lives) + " outside 0 to 5";
    }
    const std::optional<long long> status = intField(dump, "status");
    if (!status || fading) {
        m_status.reset();
        return "";
    }
    if (m_status && *m_status != *status && !(*m_status == 1 && (*status == 2 || *status == 3))) {
        const std::string broken =
            "status went from " + std::to_string(*m_status) + " to " + std::to_string(*status) + " in " + scene;
        m_status = status;
        return broken;
    }
    if (!m_status && *status != 1 && *status != 2 && *status != 3) {
        return "status " + std::to_string(*status) + " is not 1, 2 or 3";
    }
    m_status = status;
    return "";
}

std::string Invariants::checkSlotStore(const std::string& name, const std::string& text) {
    SlotSeen now;
    now.coins = std::strtoull(storedValue(text, "COIN").c_str(), nullptr, 10);
    now.bought = countBought(text);
    const auto seen = m_slots.find(name);
    // Deleting a slot leaves its keys with empty values, so an empty COIN
    // reads as erased, as an empty record does.
    const bool erased = text.empty() || storedValue(text, "COIN").empty();
    if (seen == m_slots.end() || erased) {
        // First look, or the slot was erased: its coins start afresh.
        m_slots[name] = now;
        return "";
    }
    const SlotSeen before = seen->second;
    seen->second = now;
    if (now.coins >= before.coins) return "";
    const int newlyBought = now.bought - before.bought;
    const uint64_t fall = before.coins - now.coins;
    if (newlyBought > 0 && fall <= kMostCardPrice * static_cast<uint64_t>(newlyBought)) return "";
    return name + " coins fell from " + std::to_string(before.coins) + " to " + std::to_string(now.coins) +
           (newlyBought > 0 ? " with " + std::to_string(newlyBought) + " card stages bought" : " with nothing bought");
}

}  // namespace soak
