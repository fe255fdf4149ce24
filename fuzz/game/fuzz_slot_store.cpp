// Fuzz target: arbitrary bytes as the stored slot store "SAV_000", bound the
// way choosing slot 1 binds it, then the values the game reads from it: the
// balance, every clear count, bought and cleared flags.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "store/Conversions.h"
#include "store/SaveSlots.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame& game = FuzzGame::get();
    GameApp& app = game.app();
    if (app.m_savList.empty()) dtaySavListLoad();
    app.m_savList[0].ID = savSlotName(0);  // slot 1 in use, so choosing it loads its store
    game.put(app.m_savList[0].ID, data, size);
    savChoose(0);
    DataMgr& slot = app.m_dtSav;
    (void)savCoinText(slot["COIN"]);
    (void)savSpendCoin(slot, 50);
    savAddCoin(slot, 100);
    for (const std::string& key : savKeyList()) {
        (void)ss2l(slot[key.c_str()]);
        (void)ss2ul(slot[key.c_str()]);
    }
    (void)slot.buildStoredText();
    return 0;
}
