// What must hold however the game is played, checked on what the driver
// prints: lives stay within 0 to 5; a gameplay scene's status only goes from
// 1 (playing) to 2 (cleared) or 3 (lost); and a slot's stored coins never
// fall, except when a card stage is bought (or the slot is erased). Each
// broken rule is one message; the caller stops at the first.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace soak {

class Invariants {
public:
    // The scene seen next may be a new one (a stage or slot command, or a
    // fresh start of the game), so its status starts afresh.
    void expectNewScene() { m_status.reset(); }
    // A `dump` line. Returns the broken rule, or "".
    std::string checkDump(const std::string& dump);
    // The stored text of slot store `name` ("SAV_000" ...). Returns the
    // broken rule, or "".
    std::string checkSlotStore(const std::string& name, const std::string& text);

private:
    struct SlotSeen {
        uint64_t coins = 0;
        int bought = 0;  // card stages marked bought ("id:UL" = 1)
    };

    std::optional<long long> m_status;  // of the gameplay scene seen last
    std::string m_scene;
    std::map<std::string, SlotSeen> m_slots;
};

// The highest price of a card stage: a purchase lowers the coins by at most this.
constexpr uint64_t kMostCardPrice = 300;

}  // namespace soak
